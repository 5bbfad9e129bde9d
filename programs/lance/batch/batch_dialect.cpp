/*
 * Reads a batch file's numbers by its dialect. The delimiter gives the decimal mark, except with a
 * tab: there ShapeOf shapes each number field, MarkEvidence gathers what those shapes say, and
 * Settle fixes the mark and the output's separator once the whole file is seen. AmbiguousNumber
 * then refuses a tab file's field that a thousands' group could read another way. NumberText turns
 * a field into text read with ReadSeparator, scaled by its exponent. Encoded and Decoded carry
 * text between UTF-8 and the file's encoding.
 */
#include "programs/lance/batch/batch_dialect.h"

#include <charconv>

#include "platform/encoding/windows1252.h"
#include "platform/numbers/number_reading.h"

namespace sarvo::lance {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number's shape as far as its marks go.
struct Shape {
    std::size_t commas = 0;
    std::size_t points = 0;
    char last = 0;           // the last mark
    bool threeAfter = false;  // one mark only, with one to three digits before it (not a
                              // leading 0) and exactly three after: a group or a decimal
};

// The shape of a field that holds a plain number and nothing else; none otherwise.
std::optional<Shape> ShapeOf(std::string_view field) {
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t')) {
        field.remove_prefix(1);
    }
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) {
        field.remove_suffix(1);
    }
    if (!field.empty() && (field.front() == '-' || field.front() == '+')) {
        field.remove_prefix(1);
    }
    // Only the mantissa is shaped: what follows the first e or E is not looked at here.
    const std::size_t exponent = field.find_first_of("eE");
    const std::string_view mantissa = field.substr(0, exponent);
    if (mantissa.empty()) {
        return std::nullopt;
    }
    Shape shape;
    std::size_t markAt = 0;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        const char c = mantissa[i];
        if (c == ',' || c == '.') {
            (c == ',' ? shape.commas : shape.points) += 1;
            shape.last = c;
            markAt = i;
        } else if (!IsDigit(c)) {
            return std::nullopt;
        }
    }
    // Example: "2.500" has its mark at 1 and three digits after it, so it is threeAfter. "0.500"
    // starts with 0 and "12345.678" has five digits before its mark, so neither can be a group,
    // and each is a decimal.
    shape.threeAfter = shape.commas + shape.points == 1 && exponent == std::string_view::npos && markAt >= 1 &&
                       markAt <= 3 && mantissa.front() != '0' && mantissa.size() - markAt - 1 == 3;
    return shape;
}

std::string_view MarkName(char mark) { return mark == ',' ? "vírgula" : "ponto"; }

}  // namespace

Dialect DialectOf(char delimiter) {
    Dialect d;
    d.delimiter = delimiter;
    d.tab = delimiter == '\t';
    // A ';' file writes ',' as its separator and every other file '.', a tab file's until Settle
    // says otherwise.
    d.mark = delimiter == ';' ? DecimalMark::Comma : d.tab ? DecimalMark::Either : DecimalMark::Point;
    d.outputSeparator.assign(1, delimiter == ';' ? ',' : '.');
    return d;
}

void MarkEvidence::Add(std::string_view field) {
    const std::optional<Shape> shape = ShapeOf(field);
    // A number with no mark says nothing, and a "2.500" could be either, so neither adds evidence.
    if (!shape || shape->commas + shape->points == 0 || shape->threeAfter) {
        return;
    }
    char decimal = shape->last;
    if (shape->commas == 0 || shape->points == 0) {
        const std::size_t marks = shape->commas + shape->points;
        // With one kind of mark, once it is the decimal one ("1,4" gives ','); twice or more it
        // groups thousands, and the other mark is taken as decimal ("1.234.567" gives ','). With
        // both kinds, the last is decimal.
        decimal = marks == 1 ? shape->last : shape->last == ',' ? '.' : ',';  // twice or more: a group
    }
    (decimal == ',' ? comma_ : point_) = true;
}

DecimalMark MarkEvidence::Settled() const {
    return comma_ == point_ ? DecimalMark::Either : comma_ ? DecimalMark::Comma : DecimalMark::Point;
}

void Settle(Dialect& d, const MarkEvidence& evidence) {
    if (d.tab) {
        d.mark = evidence.Settled();
        // A tab file whose numbers settle nothing writes '.' as well.
        d.outputSeparator.assign(1, d.mark == DecimalMark::Comma ? ',' : '.');
    }
}

std::optional<std::string> AmbiguousNumber(std::string_view field, const Dialect& d, std::string_view column) {
    if (!d.tab) {
        return std::nullopt;
    }
    const std::optional<Shape> shape = ShapeOf(field);
    if (!shape || !shape->threeAfter) {
        return std::nullopt;
    }
    const char mark = shape->last;
    const std::string text = "Valor ambíguo em " + std::string(column) + ": " + std::string(field);
    // Example: in a tab file whose numbers settled on ',', "2,500" is read as 2.5 and "2.500" is
    // refused; where they settled on nothing, both are refused.
    if (d.mark == DecimalMark::Either) {
        return text + " pode ser decimal ou ter separador de milhar; escreva-o sem separador de milhar.";
    }
    const char decimal = d.mark == DecimalMark::Comma ? ',' : '.';
    if (mark == decimal) {
        return std::nullopt;
    }
    return text + " tem " + std::string(MarkName(mark)) + " e os números do arquivo usam " +
           std::string(MarkName(decimal)) + " como separador decimal; escreva-o sem separador de milhar.";
}

std::string_view ReadSeparator(const Dialect& d) {
    // NumberText turns a tab file's commas into points, so its numbers are read with '.'.
    return d.tab ? std::string_view(".") : std::string_view(d.outputSeparator);
}

std::string NumberText(std::string_view field, const Dialect& d, int shift) {
    std::string text(field);
    // A field that has a point keeps its commas, which are then read as groups ("1,234.5").
    if (d.tab && text.find('.') == std::string::npos) {
        for (char& c : text) {
            c = c == ',' ? '.' : c;
        }
    }
    if (shift == 0) {
        return text;
    }
    std::optional<std::string> plain = numbers::PlainNumberText(text, ReadSeparator(d));
    if (!plain) {
        return text;
    }
    // The exponent takes the shift: "0.2" → "0.2e2", "2e-1" → "2e1". An exponent too long
    // for an int is beyond a double's range either way: the text stays, and is refused.
    const std::size_t e = plain->find('e');
    int exponent = 0;
    if (e != std::string::npos) {
        const char* first = plain->data() + e + 1 + (plain->at(e + 1) == '+' ? 1 : 0);
        const char* last = plain->data() + plain->size();
        // The bound keeps exponent + shift far from an int's overflow.
        if (std::from_chars(first, last, exponent).ptr != last || exponent > 100000 || exponent < -100000) {
            return text;
        }
        plain->resize(e);
    }
    for (char& c : *plain) {
        // The plain text's point becomes the separator the row is read with, so the result reads
        // as the field did.
        c = c == '.' ? ReadSeparator(d).front() : c;
    }
    return *plain + "e" + std::to_string(exponent + shift);
}

std::string Encoded(const std::string& utf8, const Dialect& d) {
    if (d.utf8) {
        return utf8;
    }
    // Windows-1252 has no φ: the diameter's sign of the drawings, ø, stands for it.
    std::string text = utf8;
    // Every φ is replaced before encoding; where the text still cannot be encoded, it is written
    // in UTF-8 as it is.
    for (std::size_t at; (at = text.find("φ")) != std::string::npos;) {
        text.replace(at, std::string_view("φ").size(), "ø");
    }
    return encoding::EncodeWindows1252(text).value_or(text);
}

std::string Decoded(std::string_view field, const Dialect& d) {
    return d.utf8 ? std::string(field) : encoding::DecodeWindows1252(field);
}

}  // namespace sarvo::lance
