#include "platform/encoding/windows1252.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace sarvo::encoding {

namespace {

struct IconvCloser {
    void operator()(iconv_t* cd) const {
        iconv_close(*cd);
        delete cd;
    }
};

}  // namespace

std::optional<std::string> EncodeWindows1252(std::string_view utf8) {
    iconv_t cd = iconv_open("WINDOWS-1252", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return std::nullopt;
    }
    const std::unique_ptr<iconv_t, IconvCloser> guard(new iconv_t(cd));

    // A single-byte code page never needs more bytes than the UTF-8 text has.
    std::string out(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());  // iconv's signature; it does not write
    std::size_t inLeft = utf8.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
        return std::nullopt;  // a character Windows-1252 lacks, or broken UTF-8
    }
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace sarvo::encoding
