#include "programs/lance/lance_picture.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/column_picture/column_picture.h"
#include "platform/numbers/number_text.h"

namespace sarvo::lance {

namespace {

using namespace sarvo::column_picture;

constexpr double kTitleBaseline = 16;
constexpr double kLegendBaseline = 32;
constexpr double kTextSize = 12;
constexpr double kRow = 17;
constexpr double kBottomMargin = 8;
// The band over the table at the designed size: the section and the contour's plot.
constexpr double kDesignedBand = 272;
// The table's columns: a name of 20 characters with its mark, NSd, the second order, FS.
constexpr double kColumns[] = {16, 210, 310, 420};
// The slenderness line and the table's titles, over its rows.
constexpr double kTableHead = kRow * 1.4 + kRow + 2;

// Where the parts stand in a picture of a given size: the section of the governing case
// top left, the contour of its combination top right, the table under them.
struct Layout {
    double width;
    double height;
    SectionPanel section;
    PlotArea plot;
    double tableTop;
};

// The verdict's lines and the notes: how far below the table's end they reach.
double VerdictHeight(const Evaluation& e, double width) {
    return kRow * 0.5 + (e.check.governing ? kRow + 2 : 0) + kRow + 2 + NotesHeight(e.notes, width);
}

// The table's height with every combination in it.
double WholeTableHeight(const Evaluation& e, double width) {
    return kTableHead + kRow * static_cast<double>(e.check.combinations.size()) + VerdictHeight(e, width) +
           kBottomMargin;
}

// The band takes what the whole table leaves of the height, at least its designed
// height and at most as much more as the width has grown, so that the section and the
// plot grow with the picture.
Layout LayoutOf(const Evaluation& e, PictureSize size) {
    const double W = size.width;
    const double H = size.height;
    const double grown = std::min(W / kPictureWidth, H / kPictureHeight);
    const double band = std::clamp(H - WholeTableHeight(e, W), kDesignedBand, kDesignedBand * std::max(grown, 1.0));
    // The section's top 40 pixels down at least, for its y axis's arrow and name.
    const double centreY = 0.44 * band;
    return {W,
            H,
            {{0.18 * W, centreY}, 0.29 * W, std::min(band - 112, 2 * (centreY - 40)), band - 28},
            {0.41 * W, W - 16, 52, band - 42},
            band};
}

std::string SecondOrder(const CombinationCheck& c) {
    if (c.x.secondOrder && c.y.secondOrder) {
        return "x, y";
    }
    return c.x.secondOrder ? "x" : c.y.secondOrder ? "y" : "-";
}

constexpr std::string_view Mark(SectionKind kind) {
    return kind == SectionKind::Top ? "T" : kind == SectionKind::Base ? "B" : "I";
}

// The governing combination's contour with its sections, its envelope and the ray to R.
void DrawGoverning(Picture& p, const Evaluation& e, const PlotArea& plot) {
    const MemberCheck& check = e.check;
    const Governing& g = *check.governing;
    const CombinationCheck& c = check.combinations[g.combination];
    const double middle = (plot.left + plot.right) / 2;
    if (c.range == column::AxialRange::Outside) {
        TextInside(p, kInadequate, {middle, (plot.top + plot.bottom) / 2}, kTextSize,
                   "NSd de " + c.factored.name + " fora do intervalo resistente");
        return;
    }
    TextInside(p, kInk, {middle, kTitleBaseline}, kLabelSize + 1,
               "Contorno de " + c.factored.name + " em NRd = NSd = " +
                   numbers::SignificantText(c.factored.NSd, p.separator()) + " kN");
    TextInside(p, kInk, {middle, kLegendBaseline}, kLabelSize - 1,
               "— contorno   - - envoltória   × T, B, I: seções   • R: resistente");
    std::vector<PlotMark> marks;
    for (const SectionCheck& s : c.sections) {
        if (s.FS) {
            marks.push_back({{s.Mx, s.My}, std::string(Mark(s.kind))});
        }
    }
    std::optional<MomentPair> resisting;
    if (g.section) {
        const auto governing = std::find_if(c.sections.begin(), c.sections.end(),
                                            [&](const SectionCheck& s) { return s.kind == *g.section; });
        if (governing != c.sections.end() && governing->FS && *governing->FS > 0) {
            resisting = MomentPair{*governing->FS * governing->Mx, *governing->FS * governing->My};
        }
    } else if (c.envelopeTouch) {
        // The envelope governs: the ray to where FSmín times the ellipse touches the contour.
        resisting = MomentPair{c.envelopeTouch->point.forces.Mx, c.envelopeTouch->point.forces.My};
    }
    const column::ResistingContour contour(*e.section, c.factored.NSd);
    DrawContourPlot(p, plot, column::MirroredContour(contour.quarter()), marks,
                    c.envelopeApplies ? std::optional(MomentPair{c.Mxmin, c.Mymin}) : std::nullopt, resisting);
}

// The combinations the table shows when they do not all fit in `rows` rows (one of them
// for "e mais <k>"): the governing one, then the failing ones, then the others from the
// top; in the combinations' order.
std::vector<std::size_t> ShownCombinations(const MemberCheck& check, std::size_t rows) {
    const std::size_t count = check.combinations.size();
    std::vector<std::size_t> shown;
    if (count <= rows) {
        for (std::size_t k = 0; k < count; ++k) {
            shown.push_back(k);
        }
        return shown;
    }
    const std::size_t room = std::max<std::size_t>(rows, 2) - 1;
    std::vector<bool> chosen(count, false);
    auto choose = [&](std::size_t k) {
        if (shown.size() < room && !chosen[k]) {
            chosen[k] = true;
            shown.push_back(k);
        }
    };
    if (check.governing) {
        choose(check.governing->combination);
    }
    for (std::size_t k = 0; k < count; ++k) {
        if (!check.combinations[k].adequate) {
            choose(k);
        }
    }
    for (std::size_t k = 0; k < count; ++k) {
        choose(k);
    }
    std::sort(shown.begin(), shown.end());
    return shown;
}

void DrawTable(Picture& p, const Evaluation& e, const Layout& layout, double& y) {
    const MemberCheck& check = e.check;
    std::string slenderness = "lambda x = " + numbers::RoundedText(check.lambdaX, 1, p.separator()) + "   lambda y = " +
                              numbers::RoundedText(check.lambdaY, 1, p.separator()) + "   " +
                              (e.member.method == Method::Curvature ? "curvatura aproximada" : "rigidez kapa aproximada");
    if (check.gammaN > 1) {
        slenderness += "   gama n = " + numbers::RoundedText(check.gammaN, 2, p.separator());
    }
    p.Text(kInk, {16, y}, kTextSize, slenderness, TextAnchor::Start);
    y += kRow * 1.4;
    const char* titles[] = {"Combinação", "NSd (kN)", "2ª ordem", "menor FS"};
    for (int i = 0; i < 4; ++i) {
        p.Text(kInk, {kColumns[i], y}, kTextSize, titles[i], TextAnchor::Start);
    }
    p.Line(kInk, {16, y + 4}, {layout.width - 16, y + 4});
    y += kRow + 2;
    const double room = layout.height - kBottomMargin - VerdictHeight(e, layout.width) - y;
    const auto rows = static_cast<std::size_t>(std::max(1.0, std::floor(room / kRow + 1e-9)));
    const std::vector<std::size_t> shown = ShownCombinations(check, rows);
    for (const std::size_t k : shown) {
        const CombinationCheck& c = check.combinations[k];
        const std::optional<Weakest> weakest = WeakestOf(c);
        const bool governing = check.governing && check.governing->combination == k;
        const Colour colour = weakest && weakest->factor < 1 ? kInadequate : kInk;
        const double size = governing ? kTextSize + 1 : kTextSize;  // the governing one stands out
        const std::string mark = governing ? "» " : "";
        p.Text(colour, {kColumns[0], y}, size, mark + c.factored.name, TextAnchor::Start);
        p.Text(colour, {kColumns[1], y}, size, numbers::SignificantText(c.factored.NSd, p.separator()), TextAnchor::Start);
        p.Text(colour, {kColumns[2], y}, size, c.envelopeApplies ? SecondOrder(c) : "-", TextAnchor::Start);
        p.Text(colour, {kColumns[3], y}, size, weakest ? numbers::FactorText(weakest->factor, p.separator()) : "-",
               TextAnchor::Start);
        y += kRow;
    }
    if (shown.size() < check.combinations.size()) {
        p.Text(kInk, {kColumns[0], y}, kTextSize, "e mais " + std::to_string(check.combinations.size() - shown.size()),
               TextAnchor::Start);
        y += kRow;
    }
}

void DrawVerdict(Picture& p, const Evaluation& e, double width, double y) {
    const MemberCheck& check = e.check;
    y += kRow * 0.5;
    if (check.governing) {
        const Governing& g = *check.governing;
        TextInside(p, kInk, {width / 2, y}, kVerdictSize,
                   "Mais desfavorável: " + check.combinations[g.combination].factored.name + ", " +
                       std::string(SectionName(g.section)) + ", FS " + numbers::FactorRelation(g.factor, p.separator()));
        y += kRow + 2;
    }
    p.Text(check.adequate ? kAdequate : kInadequate, {width / 2, y}, kVerdictSize,
           check.adequate ? "satisfatório" : "insatisfatório");
    y += kRow + 2;
    DrawNotes(p, e.notes, width, y);
}

}  // namespace

PictureSize LancePictureSize(const Evaluation& e, PictureSize room) {
    PictureSize size{std::max(room.width, kPictureWidth), std::max(room.height, kPictureHeight)};
    if (!e.brokenRule) {
        size.height = std::max(size.height, kDesignedBand + WholeTableHeight(e, size.width));
    }
    return size;
}

Drawing LancePicture(const Evaluation& e, std::string_view separator, PictureSize room) {
    const Layout layout = LayoutOf(e, {std::max(room.width, kPictureWidth), std::max(room.height, kPictureHeight)});
    Picture p(layout.width, layout.height, separator, 400);
    if (e.brokenRule) {
        if (e.section) {  // a rule of the lengths or the combinations: the section stays
            DrawSection(p, *e.section, std::nullopt, layout.section);
        }
        TextInside(p, kInadequate, {layout.width / 2, e.section ? layout.tableTop : 40}, kVerdictSize - 1,
                   *e.brokenRule);
        Drawing drawing = p.Take();
        return drawing::AllFinite(drawing) ? drawing : Drawing{};
    }
    const MemberCheck& check = e.check;
    std::optional<column::ContourPoint> resisting;
    if (check.governing) {
        const CombinationCheck& c = check.combinations[check.governing->combination];
        if (!check.governing->section) {
            resisting = c.envelopeTouch;  // the envelope's plane where it touches the contour
        }
        for (const SectionCheck& s : c.sections) {
            if (check.governing->section && s.kind == *check.governing->section) {
                resisting = s.resisting;
            }
        }
    }
    DrawSection(p, *e.section, resisting, layout.section);
    if (check.governing) {
        DrawGoverning(p, e, layout.plot);
    }
    double y = layout.tableTop;
    DrawTable(p, e, layout, y);
    DrawVerdict(p, e, layout.width, y);
    Drawing drawing = p.Take();
    if (!drawing::AllFinite(drawing)) {
        // Magnitudes that the picture's scale cannot hold, though the report's numbers can.
        Picture message(layout.width, layout.height, separator);
        TextInside(message, kInadequate, {layout.width / 2, 40}, kVerdictSize - 1, std::string(kOutOfRangeText));
        return message.Take();
    }
    return drawing;
}

}  // namespace sarvo::lance
