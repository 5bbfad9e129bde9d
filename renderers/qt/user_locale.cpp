/*
 * Reads the decimal separator of Qt's system locale as UTF-8 text.
 */
#include "renderers/qt/user_locale.h"

#include <QLocale>

namespace sarvo::qt {

std::string UserDecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

}  // namespace sarvo::qt
