#include "programs/lance/lance_picture.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/column_picture/column_picture.h"
#include "platform/numbers/number_text.h"

namespace sarvo::lance {

namespace {

using namespace sarvo::column_picture;

// The section of the governing case, top left; the contour of its combination, top right.
constexpr SectionPanel kSectionPanel{{105, 120}, 170, 160, 244};
constexpr PlotArea kPlot{240, kPictureWidth - 16, 52, 230};
constexpr double kTitleBaseline = 16;
constexpr double kLegendBaseline = 32;
constexpr double kTableTop = 272;
constexpr double kTextSize = 12;
constexpr double kRow = 17;
constexpr double kNotesRoom = 110;  // kept under the table for the verdict and the notes

// The least factor of a combination: its sections' FS and its FSmín.
std::optional<double> LeastFactor(const CombinationCheck& c) {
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

constexpr std::string_view Mark(SectionKind kind) {
    return kind == SectionKind::Top ? "T" : kind == SectionKind::Base ? "B" : "I";
}

// The governing combination's contour with its sections, its envelope and the ray to R.
void DrawGoverning(Picture& p, const Evaluation& e) {
    const MemberCheck& check = e.check;
    const Governing& g = *check.governing;
    const CombinationCheck& c = check.combinations[g.combination];
    const double middle = (kPlot.left + kPlot.right) / 2;
    if (c.range == column::AxialRange::Outside) {
        p.Text(kInadequate, {middle, (kPlot.top + kPlot.bottom) / 2}, kTextSize,
               "NSd de " + c.factored.name + " fora do intervalo resistente");
        return;
    }
    const column::ResistingContour contour(*e.section, c.factored.NSd);
    std::vector<MomentPair> points;
    for (const SectionCheck& s : c.sections) {
        points.push_back({s.Mx, s.My});
    }
    const MomentScale scale =
        DrawContourPlot(p, kPlot, column::MirroredContour(contour.quarter()), points,
                        c.envelopeApplies ? std::optional(MomentPair{c.Mxmin, c.Mymin}) : std::nullopt);
    p.Text(kInk, {middle, kTitleBaseline}, kLabelSize + 1,
           "Contorno de " + c.factored.name + " em NRd = NSd = " + numbers::SignificantText(c.factored.NSd, p.separator()) +
               " kN");
    p.Text(kInk, {middle, kLegendBaseline}, kLabelSize - 1,
           "— contorno   - - envoltória   × T, B, I: seções   • R: resistente");
    for (const SectionCheck& s : c.sections) {
        if (s.FS) {
            DrawDesignPoint(p, scale(s.Mx, s.My), std::string(Mark(s.kind)));
        }
    }
    if (g.section) {
        const auto governing = std::find_if(c.sections.begin(), c.sections.end(),
                                            [&](const SectionCheck& s) { return s.kind == *g.section; });
        if (governing != c.sections.end() && governing->FS && *governing->FS > 0) {
            DrawResisting(p, scale, *governing->FS * governing->Mx, *governing->FS * governing->My);
        }
    } else if (const std::optional<column::ContourPoint> touch =
                   contour.EnvelopeFactorAndTouch(c.Mxmin, c.Mymin).touch) {
        // The envelope governs: the ray to where FSmín times the ellipse touches the contour.
        DrawResisting(p, scale, touch->point.forces.Mx, touch->point.forces.My);
    }
}

void DrawTable(Picture& p, const Evaluation& e, double& y) {
    const MemberCheck& check = e.check;
    std::string slenderness = "lambda x = " + numbers::RoundedText(check.lambdaX, 1, p.separator()) + "   lambda y = " +
                              numbers::RoundedText(check.lambdaY, 1, p.separator()) + "   " +
                              (e.member.method == Method::Curvature ? "curvatura aproximada" : "rigidez kapa aproximada");
    if (check.gammaN > 1) {
        slenderness += "   gama n = " + numbers::RoundedText(check.gammaN, 2, p.separator());
    }
    p.Text(kInk, {16, y}, kTextSize, slenderness, TextAnchor::Start);
    y += kRow * 1.4;
    constexpr double kColumns[] = {16, 170, 290, 420};
    const char* titles[] = {"Combinação", "NSd (kN)", "2ª ordem", "menor FS"};
    for (int i = 0; i < 4; ++i) {
        p.Text(kInk, {kColumns[i], y}, kTextSize, titles[i], TextAnchor::Start);
    }
    p.Line(kInk, {16, y + 4}, {kPictureWidth - 16, y + 4});
    y += kRow + 2;
    const auto fits = static_cast<std::size_t>(std::max(2.0, (kPictureHeight - kNotesRoom - y) / kRow));
    const std::size_t shown = check.combinations.size() > fits ? fits - 1 : check.combinations.size();
    for (std::size_t k = 0; k < shown; ++k) {
        const CombinationCheck& c = check.combinations[k];
        const std::optional<double> least = LeastFactor(c);
        const bool governing = check.governing && check.governing->combination == k;
        const Colour colour = least && *least < 1 ? kInadequate : kInk;
        const double size = governing ? kTextSize + 1 : kTextSize;  // the governing one stands out
        const std::string mark = governing ? "» " : "";
        p.Text(colour, {kColumns[0], y}, size, mark + c.factored.name, TextAnchor::Start);
        p.Text(colour, {kColumns[1], y}, size, numbers::SignificantText(c.factored.NSd, p.separator()), TextAnchor::Start);
        p.Text(colour, {kColumns[2], y}, size, c.envelopeApplies ? SecondOrder(c) : "-", TextAnchor::Start);
        p.Text(colour, {kColumns[3], y}, size, least ? numbers::FactorText(*least, p.separator()) : "-", TextAnchor::Start);
        y += kRow;
    }
    if (shown < check.combinations.size()) {
        p.Text(kInk, {kColumns[0], y}, kTextSize, "e mais " + std::to_string(check.combinations.size() - shown),
               TextAnchor::Start);
        y += kRow;
    }
}

void DrawVerdict(Picture& p, const Evaluation& e, double y) {
    const MemberCheck& check = e.check;
    const double middle = kPictureWidth / 2;
    y += kRow * 0.5;
    if (check.governing) {
        const Governing& g = *check.governing;
        p.Text(kInk, {middle, y}, kVerdictSize,
               "Mais desfavorável: " + check.combinations[g.combination].factored.name + ", " +
                   std::string(SectionName(g.section)) + ", FS " + numbers::FactorRelation(g.factor, p.separator()));
        y += kRow + 2;
    }
    p.Text(check.adequate ? kAdequate : kInadequate, {middle, y}, kVerdictSize,
           check.adequate ? "satisfatório" : "insatisfatório");
    y += kRow + 2;
    DrawNotes(p, e.notes, kPictureWidth, y);
}

}  // namespace

Drawing LancePicture(const Evaluation& e, std::string_view separator) {
    Picture p(kPictureWidth, kPictureHeight, separator, 400);
    if (e.brokenRule) {
        if (e.section) {  // a load line's rule: the section stays
            DrawSection(p, *e.section, std::nullopt, kSectionPanel);
        }
        p.Text(kInadequate, {kPictureWidth / 2, e.section ? kTableTop : 40}, kVerdictSize - 1, *e.brokenRule);
        Drawing drawing = p.Take();
        return drawing::AllFinite(drawing) ? drawing : Drawing{};
    }
    const MemberCheck& check = e.check;
    std::optional<column::ContourPoint> resisting;
    if (check.governing && check.governing->section) {
        for (const SectionCheck& s : check.combinations[check.governing->combination].sections) {
            if (s.kind == *check.governing->section) {
                resisting = s.resisting;
            }
        }
    }
    DrawSection(p, *e.section, resisting, kSectionPanel);
    if (check.governing) {
        DrawGoverning(p, e);
    }
    double y = kTableTop;
    DrawTable(p, e, y);
    DrawVerdict(p, e, y);
    Drawing drawing = p.Take();
    if (!drawing::AllFinite(drawing)) {
        // Magnitudes that the picture's scale cannot hold, though the report's numbers can.
        Picture message(kPictureWidth, kPictureHeight, separator);
        message.Text(kInadequate, {kPictureWidth / 2, 40}, kVerdictSize - 1, std::string(kOutOfRangeText));
        return message.Take();
    }
    return drawing;
}

}  // namespace sarvo::lance
