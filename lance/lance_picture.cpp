/*
 * Draws one column's check as a picture of fixed size. It shows a heading with the slenderness,
 * then a table of combinations with each one's least factor of safety, then the governing case,
 * the verdict, any prescription warning and the wrapped notes. A cursor y moves down by row
 * heights as each item is placed. An evaluation with a broken rule gets only that message inside
 * the border. Table rows whose least factor is below 1 are drawn in red.
 */
#include "lance/lance_picture.h"

#include <algorithm>
#include <string>
#include <utility>

#include "numbers/number_text.h"
#include "window/plot_scale.h"

namespace sarvo::lance {

namespace {

using design::Colour;
using design::Drawing;
using design::Primitive;
using design::Shape;
using design::TextAnchor;
using design::TextFace;

constexpr Colour kInk{40, 40, 40};
constexpr Colour kAdequate{0, 128, 0};
constexpr Colour kInadequate{200, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBorder{160, 160, 160};
constexpr double kTextSize = 12;
constexpr double kVerdictSize = 14;
constexpr double kRow = 17;
constexpr double kNotesRoom = 120;  // kept under the table for the verdict and the notes

void Text(Drawing& d, Colour colour, double x, double y, double size, std::string text,
          TextAnchor anchor = TextAnchor::Start) {
    d.primitives.push_back({Shape::Text, colour, {x, y}, {x, y}, size, std::move(text), TextFace::Sans, anchor});
}

// The least factor of a combination: its sections' FS and its FSmín.
std::optional<double> LeastFactor(const CombinationCheck& c) {
    // Starts empty, and value_or makes the first factor seen its own minimum. It stays empty when
    // no section has an FS and the envelope does not apply; the table then shows "-".
    std::optional<double> least;
    for (const SectionCheck& s : c.sections) {
        if (s.FS) {
            least = std::min(least.value_or(*s.FS), *s.FS);
        }
    }
    if (c.envelopeApplies) {
        least = std::min(least.value_or(c.FSmin), c.FSmin);
    }
    return least;
}

std::string SecondOrder(const CombinationCheck& c) {
    if (c.x.secondOrder && c.y.secondOrder) {
        return "x, y";
    }
    return c.x.secondOrder ? "x" : c.y.secondOrder ? "y" : "-";
}

// A note split at blanks into lines of at most `characters` characters.
std::vector<std::string> Wrapped(const std::string& note, std::size_t characters) {
    // Starts with one empty line, so an empty note gives one empty line. A word wider than the
    // limit goes alone on its line, unsplit. For width 10 and "ab cd efghij": "ab cd" is 5
    // characters, then 5 + 1 + 6 = 12 > 10, so "efghij" opens a new line.
    std::vector<std::string> lines(1);
    std::size_t start = 0;
    while (start < note.size()) {
        std::size_t end = note.find(' ', start);
        end = end == std::string::npos ? note.size() : end;
        const std::string word = note.substr(start, end - start);
        if (!lines.back().empty() && lines.back().size() + 1 + word.size() > characters) {
            lines.emplace_back();
        }
        lines.back() += (lines.back().empty() ? "" : " ") + word;
        start = end + 1;
    }
    return lines;
}

}  // namespace

Drawing LancePicture(const Evaluation& e, std::string_view sep) {
    Drawing d;
    d.width = kPictureWidth;
    d.height = kPictureHeight;
    d.background = kWhite;
    d.primitives.push_back({Shape::Rectangle, kBorder, {0, 0}, {kPictureWidth - 1, kPictureHeight - 1}, 0, {}});
    // A broken rule replaces the whole check. Only its message is drawn, centred near the top.
    if (e.brokenRule) {
        Text(d, kInadequate, kPictureWidth / 2, 40, kVerdictSize - 1, *e.brokenRule, TextAnchor::Middle);
        return d;
    }
    const MemberCheck& check = e.check;
    double y = 24;
    std::string slenderness = "lambda x = " + RoundedText(check.lambdaX, 1, sep) +
                              "   lambda y = " + RoundedText(check.lambdaY, 1, sep) + "   " +
                              (e.member.method == Method::Curvature ? "curvatura aproximada" : "rigidez kapa aproximada");
    // The gamma n term is appended only when it is above 1.
    if (check.gammaN > 1) {
        slenderness += "   gama n = " + RoundedText(check.gammaN, 2, sep);
    }
    Text(d, kInk, 16, y, kTextSize, "Pilar " + e.element);
    y += kRow;
    Text(d, kInk, 16, y, kTextSize, slenderness);
    y += kRow * 1.5;
    constexpr double kColumns[] = {16, 150, 260, 400};
    for (const auto& [x, title] : {std::pair{kColumns[0], "Combinação"}, {kColumns[1], "NSd (kN)"},
                                   {kColumns[2], "2ª ordem"}, {kColumns[3], "menor FS"}}) {
        Text(d, kInk, x, y, kTextSize, title);
    }
    y += 4;
    d.primitives.push_back({Shape::Line, kInk, {16, y}, {kPictureWidth - 16, y}, 0, {}});
    y += kRow;
    // Counts the rows that fit between the header line and the room kept for the verdict and
    // notes. When the combinations outnumber them, one row is given up so that the "e mais" line
    // still fits.
    const std::size_t fits = static_cast<std::size_t>((kPictureHeight - kNotesRoom - y) / kRow);
    const std::size_t shown = check.combinations.size() > fits ? fits - 1 : check.combinations.size();
    for (std::size_t k = 0; k < shown; ++k) {
        const CombinationCheck& c = check.combinations[k];
        const std::optional<double> least = LeastFactor(c);
        // The governing combination is matched by its index k and marked with ».
        const bool governing = check.governing && check.governing->combination == k;
        // A row is red only when its least factor exists and is below 1. A row with no factor
        // stays in ink.
        const Colour colour = least && *least < 1 ? kInadequate : kInk;
        Text(d, colour, kColumns[0], y, kTextSize, (governing ? "» " : "") + c.factored.name);
        Text(d, colour, kColumns[1], y, kTextSize, SignificantText(c.factored.NSd, sep));
        // The second-order column is filled only where the envelope applies; otherwise it shows
        // "-".
        Text(d, colour, kColumns[2], y, kTextSize, c.envelopeApplies ? SecondOrder(c) : "-");
        Text(d, colour, kColumns[3], y, kTextSize, least ? FactorText(*least, sep) : "-");
        y += kRow;
    }
    if (shown < check.combinations.size()) {
        Text(d, kInk, kColumns[0], y, kTextSize, "e mais " + std::to_string(check.combinations.size() - shown));
        y += kRow;
    }
    y += kRow * 0.5;
    if (check.governing) {
        const Governing& g = *check.governing;
        Text(d, kInk, kPictureWidth / 2, y, kVerdictSize,
             "Mais desfavorável: " + check.combinations[g.combination].factored.name + ", " +
                 std::string(SectionName(g.section)) + ", FS " + FactorRelation(g.factor, sep),
             TextAnchor::Middle);
        y += kRow + 2;
    }
    Text(d, check.adequate ? kAdequate : kInadequate, kPictureWidth / 2, y, kVerdictSize,
         check.adequate ? "satisfatório" : "insatisfatório", TextAnchor::Middle);
    y += kRow + 2;
    if (column::BreaksAPrescription(e.notes)) {
        Text(d, kInadequate, kPictureWidth / 2, y, kVerdictSize,
             "Não atende às prescrições da norma: veja as observações", TextAnchor::Middle);
        y += kRow + 2;
    }
    // Characters per line are the width less a 16-unit margin on each side, divided by the
    // drawing's character width.
    const auto characters = static_cast<std::size_t>((kPictureWidth - 32) / design::kCharacterWidth);
    for (const column::DetailingNote& note : e.notes) {
        for (const std::string& line : Wrapped(note.text, characters)) {
            // Prescription notes are drawn red. Notes use a size one smaller than the table, with
            // rows 2 units tighter.
            Text(d, note.prescription ? kInadequate : kInk, 16, y, kTextSize - 1, line);
            y += kRow - 2;
        }
    }
    return d;
}

}  // namespace sarvo::lance
