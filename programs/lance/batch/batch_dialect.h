#pragma once

#include <optional>
#include <string>
#include <string_view>

// How a batch file writes its text and numbers: its delimiter, its decimal mark, its
// encoding. With ';' the mark is ',' (a Brazilian spreadsheet's CSV), with ',' it is
// '.', and with a tab either: there the file's own numbers settle it, and a number
// that a thousands' group would read otherwise ("2.500" among "1,4"s) is refused.

namespace sarvo::lance {

enum class DecimalMark { Comma, Point, Either };

struct Dialect {
    char delimiter = ';';
    bool tab = false;             // either separator is read
    DecimalMark mark = DecimalMark::Comma;  // with a tab, what the file's numbers settle
    std::string outputSeparator;  // the decimal separator written
    bool utf8 = true;
};

// The dialect a delimiter gives, before the numbers settle a tab file's mark.
Dialect DialectOf(char delimiter);

// What the numbers of a tab file say of its decimal mark: a mark followed by other
// than three digits is a decimal one ("1,4", "0.25"); one of two marks, the last
// ("1.234,5"); a mark twice, a thousands' one ("1.234.567").
class MarkEvidence {
public:
    void Add(std::string_view field);
    // The mark the numbers agree on, or Either where they show none or both.
    DecimalMark Settled() const;

private:
    bool comma_ = false;
    bool point_ = false;
};

// Settles a tab file's mark and the separator its output is written with.
void Settle(Dialect& d, const MarkEvidence& evidence);

// Why a field of `column` cannot be read in a tab file: a number with one mark and
// three digits after it ("2.500") that the file's mark does not settle as a decimal;
// none for any other field.
std::optional<std::string> AmbiguousNumber(std::string_view field, const Dialect& d, std::string_view column);

// A number of the row as its dialect has it (with a tab either separator reads), times
// 10^shift by its exponent alone, so that "0,2" metres are exactly 20 centimetres; the
// text as it is where it is no number.
std::string NumberText(std::string_view field, const Dialect& d, int shift = 0);

// The separator the row's numbers are read with.
std::string_view ReadSeparator(const Dialect& d);

// Text written into the file: UTF-8 as it is, or in Windows-1252 for such a file, ø
// standing for φ, which that code page lacks.
std::string Encoded(const std::string& utf8, const Dialect& d);

// A field of the file as UTF-8, for a message.
std::string Decoded(std::string_view field, const Dialect& d);

}  // namespace sarvo::lance
