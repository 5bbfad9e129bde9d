/*
 * Draws QUADRO.svg: each line's storeys are stacked from the bottom in a column of the page, a
 * line too tall for one column going on in the next, and several columns fill each A3 landscape
 * page. ScheduleDrawings lays out the columns, and for each page picks one cell height and one
 * drawing scale, then fills a PageDrawing. PageDrawing gathers the page's primitives: the title
 * and page number in its constructor, each storey's cell through Storey, the feet through Text.
 * Take then hands the Drawing to SvgText. A designed storey shows its outline, stirrup, bars and
 * ties; one without a design shows only its outline and "sem dimensionamento".
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/column_picture/column_picture.h"
#include "platform/drawing/svg_drawing.h"
#include "platform/encoding/utf8.h"
#include "platform/nbr6118/detailing_limits.h"
#include "platform/numbers/number_text.h"
#include "programs/lance/design_run.h"
#include "programs/lance/batch/schedule.h"

namespace sarvo::lance {

namespace {

using namespace drawing;
using namespace drawing::palette;
using drawing::Box;  // a drawing's box, not the program's Box of its window

// A3 landscape at 96 design units an inch: 420 × 297 mm.
constexpr double kPageWidth = 1587;
constexpr double kPageHeight = 1123;
constexpr double kMargin = 40;
constexpr double kTitleHeight = 50;  // the title's band at the top
constexpr double kFootHeight = 50;   // the building's total, at the foot
// (1587 − 2 × 40) / 270 = 5.58, so five columns fit a page.
constexpr double kColumnWidth = 270;
constexpr double kSectionWidth = 110;  // the section's room, left in its cell; its texts right of it
constexpr double kLineFoot = 30;     // a line's name and steel under its lowest storey
constexpr double kTextSize = 11;
constexpr double kLeading = 14;
constexpr int kTextLines = 6;        // beside each storey's section
// With kCellGap this gives 100 units a storey at least, which sets how many storeys a column
// holds.
constexpr double kLeastSectionHeight = 90;
constexpr double kCellGap = 10;
constexpr double kLargestCell = 200;
// About 37.8 units a centimetre; at 1:k one centimetre of section takes 37.8 / k units.
constexpr double kUnitsPerCentimetre = 96 / 2.54;  // on paper, at 96 units an inch

constexpr Colour kStirrup{0, 70, 190};
constexpr Colour kBar{40, 40, 40};
constexpr Colour kPaper{255, 255, 255};

// A column of the page: a line's storeys, or a part of them where they are many.
struct PageColumn {
    const ColumnLine* line;
    std::size_t from;  // the storeys from `from`, `count` of them, from the bottom
    std::size_t count;
    // Only the last of a line's columns gets its steel total; the others get "(continua)".
    bool last;         // the line's steel goes under its last column
};

// One page of the schedule; `page` is counted from 1. The constructor draws the top rule, the
// title with the scale when there is one, and the page count.
class PageDrawing {
public:
    // `denominator`: the sections' scale, 1:denominator; 0 where none of the drawings'
    // fits and the sections are drawn smaller.
    PageDrawing(const Schedule& s, std::size_t page, std::size_t pages, int denominator) : s_(s) {
        d_.width = kPageWidth;
        d_.height = kPageHeight;
        d_.background = kPaper;
        Line(kInk, {kMargin / 2, kMargin / 2}, {kPageWidth - kMargin / 2, kMargin / 2});
        Text(kInk, {kMargin, kMargin + 16}, 16,
             "Quadro de pilares" + (denominator > 0 ? " — seções em 1:" + std::to_string(denominator) : std::string()),
             TextAnchor::Start);
        Text(kInk, {kPageWidth - kMargin, kMargin + 16}, kTextSize,
             "Sarvo Lance — página " + std::to_string(page) + " de " + std::to_string(pages), TextAnchor::End);
    }

    void Line(Colour c, Point a, Point b) { d_.primitives.push_back({Shape::Line, c, a, b, 0, {}}); }
    void Rectangle(Colour c, Point a, Point b) { d_.primitives.push_back({Shape::Rectangle, c, a, b, 0, {}}); }
    void Disc(Colour c, Point at, double radius) { d_.primitives.push_back({Shape::Disc, c, at, at, radius, {}}); }

    // A text that fits `width`: made smaller where it is wider, down to 7, and cut short
    // with "…" beyond.
    void Text(Colour c, Point at, double size, std::string text, TextAnchor anchor, double width = 0) {
        // A width of 0 leaves the text at its size, uncut.
        if (width > 0) {
            auto wide = [&](const std::string& t, double z) {
                const Box box = drawing::TextBox(at, z, t, anchor);
                return box.right - box.left > width;
            };
            // First shrink in steps of 0.5, from 11 down to 7 at most in eight steps.
            while (size > 7 && wide(text, size)) {
                size -= 0.5;
            }
            // Then drop one character at a time from the end: the previous "…" (three bytes) comes
            // off first, then a whole UTF-8 character, then a new "…" goes on. This stops once a
            // single character is left.
            while (wide(text, size) && encoding::CharacterCount(text) > 1) {
                std::string shorter = text.substr(0, text.size() - (text.ends_with("…") ? 3 : 0));
                // UTF-8 continuation bytes are 10xxxxxx; removing them and then the lead byte
                // takes off exactly one character.
                while (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xC0) == 0x80) {
                    shorter.pop_back();
                }
                shorter.pop_back();
                text = shorter + "…";
            }
        }
        d_.primitives.push_back({Shape::Text, c, at, at, size, std::move(text), TextFace::Sans, anchor});
    }

    // A storey's cell: its section to scale (`scale` design units a centimetre) in the top
    // `sectionHeight`, its texts under it.
    void Storey(std::size_t e, double left, double top, double sectionHeight, double scale) {
        // `e` indexes both s_.elements and s_.outcomes. The section is centred in the left
        // kSectionWidth of the cell; the texts go to its right.
        const ElementInput& in = s_.elements[e];
        const ElementOutcome& out = s_.outcomes[e];
        const Point centre{left + kSectionWidth / 2, top + sectionHeight / 2};
        // 270 − 110 − 15 = 145 units for the texts.
        const double width = kColumnWidth - kSectionWidth - 15;
        std::vector<std::pair<Colour, std::string>> lines;
        const std::string name =
            Decoded(in.key.elemento, s_.file.dialect) +
            (in.key.pavimento.empty() ? "" : " · " + Decoded(in.key.pavimento, s_.file.dialect));
        lines.emplace_back(kInk, name);
        const std::string sep = s_.file.dialect.outputSeparator;
        if (in.member) {
            const column::ColumnInput& section = in.member->section;
            lines.emplace_back(kInk, numbers::SignificantText(section.hx, sep) + " × " +
                                         numbers::SignificantText(section.hy, sep) + " cm");
            if (out.design) {
                // A designed storey is drawn with the chosen bars; otherwise only its outline is
                // drawn, and only when it has a member.
                Section(WithBars(*in.member, out.design->arrangement).section, out.design->steel, centre, scale);
            } else {
                Outline(section, centre, scale);
            }
        }
        if (out.design) {
            const Arrangement& a = out.design->arrangement;
            const BarSteel& steel = out.design->steel;
            lines.emplace_back(kInk, ArrangementText(a, sep) + " (" + std::to_string(a.nx) + ", " + std::to_string(a.ny) + ")");
            lines.emplace_back(kInk, "d' = " + numbers::SignificantText(a.dl, sep) + " cm");
            std::string stirrups = "φ" + numbers::SignificantText(steel.stirrup, sep) + " c/ " +
                                   numbers::SignificantText(steel.spacing, sep);
            if (steel.ties > 0) {
                stirrups += "; " + std::to_string(steel.ties) + (steel.ties == 1 ? " grampo" : " grampos");
            }
            lines.emplace_back(kInk, stirrups);
            std::string lap = out.choice.lap ? "emenda " + numbers::RoundedText(out.choice.lap->l0, 0, sep) + " cm" : "";
            if (out.choice.starters) {
                lap += std::string(lap.empty() ? "" : "; ") + "arranques";
            }
            lines.emplace_back(kInk, lap);
        } else {
            lines.emplace_back(kInadequate, "sem dimensionamento");
        }
        // The six text lines (84 units) are centred on the section's height: with sectionHeight
        // 190 they start 53 below the top, plus 11 for the baseline. An empty line still moves y,
        // so each kind of text keeps its place.
        double y = top + std::max(0.0, (sectionHeight - kTextLines * kLeading) / 2) + kTextSize;
        for (const auto& [colour, text] : lines) {
            if (!text.empty()) {
                Text(colour, {left + kSectionWidth + 5, y}, kTextSize, text, TextAnchor::Start, width);
            }
            y += kLeading;
        }
    }

    // Moves the drawing out; the page holds nothing after this call.
    Drawing Take() { return std::move(d_); }

private:
    void Outline(const column::ColumnInput& in, Point c, double scale) {
        Rectangle(kInk, {c.x - in.hx / 2 * scale, c.y - in.hy / 2 * scale}, {c.x + in.hx / 2 * scale, c.y + in.hy / 2 * scale});
    }

    // The section with its stirrup, its ties and its bars at their true size.
    void Section(const column::ColumnInput& in, const BarSteel& steel, Point c, double scale) {
        Outline(in, c, scale);
        // The distance from the face to the stirrup's axis, with bar and stirrup diameters in mm
        // and halved into cm: dl 4, fi 16, stirrup 5 gives 4 − 0.8 − 0.25 = 2.95. X and Y are the
        // stirrup rectangle's half sides.
        const double a = in.dl - in.fi / 20 - steel.stirrup / 20;
        const double X = in.hx / 2 - a;
        const double Y = in.hy / 2 - a;
        Rectangle(kStirrup, {c.x - X * scale, c.y - Y * scale}, {c.x + X * scale, c.y + Y * scale});
        const double reach = nbr6118::TieFreeReach(steel.stirrup);
        const double bx = in.hx / 2 - in.dl;
        const double by = in.hy / 2 - in.dl;
        // Bars are at least one unit wide, so they still show at small scales.
        const double radius = std::max(1.0, in.fi / 20 * scale);
        // Puts `count` bars evenly along a face and its opposite one. nx 4 with bx 16 puts bars at
        // −16, −5.33, 5.33 and 16. Both calls include the corner positions, so corner bars are
        // drawn twice.
        auto face = [&](int count, double half, bool alongX) {
            const double spacing = 2 * half / (count - 1);
            for (int k = 0; k < count; ++k) {
                const double along = -half + k * spacing;
                for (const double side : {-1.0, 1.0}) {
                    const double across = side * (alongX ? by : bx);
                    const Point at = alongX ? Point{c.x + along * scale, c.y - across * scale}
                                            : Point{c.x + across * scale, c.y - along * scale};
                    Disc(kBar, at, radius);
                }
                // Only inner bars can need a tie. Their distance to the nearest corner is min(k,
                // count−1−k) × spacing (10.67 for k 1 of 4 above), and where MeetsMost rejects it
                // against the stirrup's tie-free reach, a tie line is drawn across.
                if (k > 0 && k + 1 < count && !nbr6118::MeetsMost(std::min(k, count - 1 - k) * spacing, reach)) {
                    // The tie crosses to the twin bar on the opposite face.
                    if (alongX) {
                        Line(kStirrup, {c.x + along * scale, c.y - Y * scale}, {c.x + along * scale, c.y + Y * scale});
                    } else {
                        Line(kStirrup, {c.x - X * scale, c.y - along * scale}, {c.x + X * scale, c.y - along * scale});
                    }
                }
            }
        };
        face(in.nx, bx, true);
        face(in.ny, by, false);
    }

    const Schedule& s_;
    Drawing d_;
};

}  // namespace

std::vector<std::string> ScheduleDrawings(const Schedule& s) {
    // 1123 − 80 − 50 − 50 − 30 = 913 units for the cells.
    const double usable = kPageHeight - 2 * kMargin - kTitleHeight - kFootHeight - kLineFoot;
    // floor(913 / 100) = 9 storeys a column, and never fewer than one.
    const auto mostStoreys = static_cast<std::size_t>(std::max(1.0, std::floor(usable / (kLeastSectionHeight + kCellGap))));
    // Each line a column, from the bottom; a line of more storeys than a column holds
    // goes on in the next.
    std::vector<PageColumn> columns;
    for (const ColumnLine& line : s.lines) {
        // A line of 20 storeys becomes columns of 9, 9 and 2; only the last has `last` set.
        for (std::size_t from = 0; from < line.storeys.size(); from += mostStoreys) {
            const std::size_t count = std::min(mostStoreys, line.storeys.size() - from);
            columns.push_back({&line, from, count, from + count == line.storeys.size()});
        }
    }
    const auto perPage = static_cast<std::size_t>((kPageWidth - 2 * kMargin) / kColumnWidth);
    // At least one page, so the title and the building's total are drawn even with no lines; for
    // example, 12 columns make 3 pages of 5.
    const std::size_t pages = std::max<std::size_t>(1, (columns.size() + perPage - 1) / perPage);
    const std::string sep = s.file.dialect.outputSeparator;
    std::vector<std::string> svgs;
    for (std::size_t page = 0; page < pages; ++page) {
        const std::size_t first = page * perPage;
        const std::size_t last = std::min(columns.size(), first + perPage);
        // Starting at 1 keeps the cell division finite on a page whose columns hold nothing.
        std::size_t tallest = 1;
        for (std::size_t k = first; k < last; ++k) {
            tallest = std::max(tallest, columns[k].count);
        }
        // 913 / 9 gives 101.4 units a cell; short columns are capped at 200.
        const double cell = std::min(kLargestCell, usable / static_cast<double>(tallest));
        const double sectionHeight = cell - kCellGap;
        // One scale for the page, as drawings have it: the largest of 1:5, 1:10, 1:20,
        // 1:25, 1:50 and 1:100 at which every section fits its cell.
        double fits = 1e9;
        // `fits` ends as the largest units a centimetre at which every section on the page, less
        // 10 units of room, still fits its cell. A 40 cm side in 100 units gives 2.5.
        for (std::size_t k = first; k < last; ++k) {
            const PageColumn& c = columns[k];
            for (std::size_t j = c.from; j < c.from + c.count; ++j) {
                if (const auto& member = s.elements[c.line->storeys[j]].member) {
                    fits = std::min({fits, (kSectionWidth - 10) / member->section.hx,
                                     (sectionHeight - 10) / member->section.hy});
                }
            }
        }
        int denominator = 0;
        // Tries 1:5 (7.56 units a cm), 1:10 (3.78), 1:20 (1.89) and so on; fits 2.5 picks 1:20. A
        // page with no member keeps fits at 1e9 and gets 1:5.
        for (const int k : {5, 10, 20, 25, 50, 100}) {
            if (kUnitsPerCentimetre / k <= fits) {
                denominator = k;
                break;
            }
        }
        // Where even 1:100 (0.378) is too large, the page uses `fits` itself, at most 1 unit a
        // centimetre, and the title names no scale.
        const double scale = denominator > 0 ? kUnitsPerCentimetre / denominator : std::min(fits, 1.0);
        PageDrawing p(s, page + 1, pages, denominator);
        // The foot of the lowest cell; the lines' names go in the kLineFoot band below it.
        const double bottom = kPageHeight - kMargin - kFootHeight - kLineFoot;
        for (std::size_t k = first; k < last; ++k) {
            const PageColumn& c = columns[k];
            const double left = kMargin + static_cast<double>(k - first) * kColumnWidth;
            for (std::size_t j = 0; j < c.count; ++j) {
                // Storey j from the bottom has its top (j + 1) cells above `bottom`.
                const double top = bottom - static_cast<double>(j + 1) * cell;
                p.Storey(c.line->storeys[c.from + j], left, top, sectionHeight, scale);
            }
            const std::string name = Decoded(c.line->name, s.file.dialect);
            const std::string foot =
                c.last ? name + ": " + numbers::RoundedText(TotalsOf(s, c.line).steel, 1, sep) + " kg" : name + " (continua)";
            p.Text(kInk, {left + kColumnWidth / 2, bottom + kLeading}, kTextSize, foot, TextAnchor::Middle,
                   kColumnWidth - 20);
        }
        // The building's total goes only at the foot of the last page.
        if (page + 1 == pages) {
            const BuildingTotals totals = TotalsOf(s);
            std::string text = "Edifício: " + numbers::RoundedText(totals.steel, 1, sep) + " kg de aço";
            if (totals.concrete > 0) {
                text += "; " + numbers::RoundedText(totals.steel / totals.concrete, 1, sep) + " kg/m³ de concreto";
            }
            p.Text(kInk, {kMargin, kPageHeight - kMargin - kFootHeight / 3}, 13, text, TextAnchor::Start);
        }
        svgs.push_back(drawing::SvgText(p.Take()));
    }
    return svgs;
}

}  // namespace sarvo::lance
