#include "renderers/win/user_locale.h"

#include <windows.h>

#include "renderers/win/text_encoding.h"

namespace sarvo::win {

std::string UserDecimalSeparator() {
    wchar_t separator[8] = {};  // LOCALE_SDECIMAL holds at most three characters and the end
    const int size = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8);
    if (size <= 1) {
        return ".";
    }
    return WideToUtf8(std::wstring_view(separator, static_cast<std::size_t>(size - 1)));
}

}  // namespace sarvo::win
