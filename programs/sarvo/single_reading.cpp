#include "programs/sarvo/single_reading.h"

#include <cfloat>
#include <cmath>
#include <string>

#include "platform/numbers/number_reading.h"

namespace sarvo::resistance {

std::optional<float> ReadSingle(std::string_view utf8, std::string_view decimalSeparator) {
    const std::optional<std::string> plain = numbers::PlainNumberText(utf8, decimalSeparator);
    if (!plain) {
        return std::nullopt;
    }
    if (const std::optional<float> single = numbers::PlainNumberValue<float>(*plain)) {
        return single;
    }
    // Beyond single precision's range: a magnitude too small for it rounds to zero (or
    // to the nearest subnormal) as it always has; one too large, or beyond a double's
    // range either way, is no number.
    const std::optional<double> wide = numbers::PlainNumberValue<double>(*plain);
    if (!wide || !(std::fabs(*wide) < static_cast<double>(FLT_MAX))) {
        return std::nullopt;
    }
    return static_cast<float>(*wide);
}

}  // namespace sarvo::resistance
