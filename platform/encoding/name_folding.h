#pragma once

#include <string>
#include <string_view>

namespace sarvo::encoding {

// A name as names are compared when a person typed them: its letters in lower case and
// without accents (UTF-8's two bytes or Windows-1252's one, Latin-1's letters), and no
// blanks or tabs: "Método", "METODO" and "M\xE9todo" are all "metodo".
std::string FoldedName(std::string_view name);

}  // namespace sarvo::encoding
