#include "platform/encoding/windows1252.h"

#include <windows.h>

#include <climits>
#include <string>

namespace sarvo::encoding {

std::optional<std::string> EncodeWindows1252(std::string_view utf8) {
    if (utf8.empty()) {
        return std::string();
    }
    if (utf8.size() > static_cast<std::size_t>(INT_MAX)) {
        return std::nullopt;
    }
    const int inSize = static_cast<int>(utf8.size());
    // UTF-8 to UTF-16, refusing broken sequences.
    const int wideSize = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inSize, nullptr, 0);
    if (wideSize <= 0) {
        return std::nullopt;
    }
    std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inSize, wide.data(), wideSize);

    // UTF-16 to the code page. Without WC_NO_BEST_FIT_CHARS Windows would write a
    // look-alike ("r" for "ř"); with it a missing character takes the default one,
    // which the flag it sets tells apart.
    const int outSize = WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, wide.data(), wideSize, nullptr, 0,
                                            nullptr, nullptr);
    if (outSize <= 0) {
        return std::nullopt;
    }
    std::string out(static_cast<std::size_t>(outSize), '\0');
    BOOL usedDefault = FALSE;
    if (WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, wide.data(), wideSize, out.data(), outSize, nullptr,
                            &usedDefault) != outSize ||
        usedDefault) {
        return std::nullopt;
    }
    return out;
}

}  // namespace sarvo::encoding
