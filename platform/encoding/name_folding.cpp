#include "platform/encoding/name_folding.h"

namespace sarvo::encoding {

namespace {

// A letter without its accent and in lower case, from UTF-8's two bytes or Windows-1252's one.
char Plain(unsigned char c) {
    static constexpr std::string_view kFrom = "\xE0\xE1\xE2\xE3\xE4\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF2\xF3\xF4"
                                              "\xF5\xF6\xF9\xFA\xFB\xFC";
    static constexpr std::string_view kTo = "aaaaaceeeeiiiiooooouuuu";
    if (c >= 0xC0 && c <= 0xDE) {
        c = static_cast<unsigned char>(c + 0x20);  // Latin-1 capitals to small
    }
    const std::size_t at = kFrom.find(static_cast<char>(c));
    if (at != std::string_view::npos) {
        return kTo[at];
    }
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
}

}  // namespace

std::string FoldedName(std::string_view name) {
    std::string plain;
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        if (c == 0xC3 && i + 1 < name.size()) {  // UTF-8's Latin-1 letters
            c = static_cast<unsigned char>(static_cast<unsigned char>(name[++i]) + 0x40);
        }
        if (c != ' ' && c != '\t') {
            plain += Plain(c);
        }
    }
    return plain;
}

}  // namespace sarvo::encoding
