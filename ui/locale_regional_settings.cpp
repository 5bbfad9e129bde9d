/*
 * Wraps a QLocale for numbers: construction adds RejectGroupSeparator to the locale's options.
 * Parsing converts the UTF-8 text and keeps only a finite value. The separator shown is the
 * locale's decimal point.
 */
#include "ui/locale_regional_settings.h"

#include <cmath>

#include <QString>

namespace sarvo {

LocaleRegionalSettings::LocaleRegionalSettings(QLocale locale) : locale_(std::move(locale)) {
    locale_.setNumberOptions(locale_.numberOptions() | QLocale::RejectGroupSeparator);
}

std::optional<double> LocaleRegionalSettings::ParseNumber(std::string_view utf8) const {
    bool ok = false;
    const double value = locale_.toDouble(
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;  // "inf" and "nan" are words, not measurements
    }
    return value;
}

std::string LocaleRegionalSettings::DecimalSeparator() const {
    return locale_.decimalPoint().toStdString();
}

}  // namespace sarvo
