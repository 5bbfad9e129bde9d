#pragma once

#include <QLocale>

#include "calc/regional_settings.h"

namespace sarvo {

// Numbers read and written the way a QLocale does, strictly: digit grouping is
// refused, so "1.4" typed where the separator is a comma is an error, not 14.
class LocaleRegionalSettings : public RegionalSettings {
public:
    // The default is the user's locale (LC_ALL, LC_NUMERIC, LANG).
    explicit LocaleRegionalSettings(QLocale locale = QLocale::system());

    std::optional<double> ParseNumber(std::string_view utf8) const override;
    std::string DecimalSeparator() const override;

private:
    QLocale locale_;
};

}  // namespace sarvo
