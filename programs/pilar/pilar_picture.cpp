/*
 * Builds the column picture from an Evaluation as primitives in a Picture whose Take yields the
 * Drawing: the section panel on the left, the contour plot on the right, and the verdict lines and
 * detailing notes beneath. PilarPicture picks the layout from the evaluation's state. A broken
 * rule without a section gives the message alone. A load's broken rule keeps the section and puts
 * the message where the contour would be. A clean evaluation gets the whole picture. Each finished
 * drawing is tested with AllFinite, and any non-finite coordinate turns it into a message-only
 * drawing.
 */
#include "programs/pilar/pilar_picture.h"

#include <string>
#include <vector>

#include "platform/column_picture/column_picture.h"
#include "platform/numbers/number_text.h"

namespace sarvo::pilar {

namespace {

using namespace sarvo::column_picture;

// The section's panel: its centre and the room the section may take.
constexpr SectionPanel kSectionPanel{{150, 165}, 240, 260, 330};

// The contour's plot area, under its title and legend.
constexpr PlotArea kPlot{330, kPictureWidth - 20, 52, 320};
constexpr double kTitleBaseline = 16;
constexpr double kLegendBaseline = 32;

// The verdict's lines and the notes under them, across the whole picture.
constexpr double kVerdictBaseline = 362;
constexpr double kLineHeight = 19;

// The design point S is marked only when the moments are not null. The envelope's ellipse is drawn
// only when the envelope applies. The resisting point R is drawn only when the moments are not
// null and FS is positive.
void DrawContour(Picture& p, const Evaluation& e, const std::vector<ContourPoint>& contour) {
    const ColumnLoads& in = e.loads;
    const ColumnCheck& check = e.check;
    const double middle = (kPlot.left + kPlot.right) / 2;
    p.Text(kInk, {middle, kTitleBaseline}, kLabelSize + 1,
           "Contorno em NRd = NSd = " + numbers::SignificantText(in.NSd, p.separator()) + " kN");
    p.Text(kInk, {middle, kLegendBaseline}, kLabelSize - 1,
           "— contorno   - - envoltória mínima   × S: cálculo   • R: resistente");
    std::vector<PlotMark> marks;
    if (!check.nullMoments) {
        marks.push_back({{in.MxSd, in.MySd}, "S"});
    }
    DrawContourPlot(p, kPlot, contour, marks,
                    check.envelopeApplies ? std::optional(MomentPair{check.Mxmin, check.Mymin}) : std::nullopt,
                    !check.nullMoments && check.FS > 0 ? std::optional(MomentPair{check.MxRd, check.MyRd})
                                                        : std::nullopt);
}

// Starts at kVerdictBaseline and steps down kLineHeight per line, so the notes begin under the
// last verdict line: one line when NSd is outside the range, three otherwise. It reads e.section,
// which Evaluate always sets when no rule is broken.
void DrawVerdictAndNotes(Picture& p, const Evaluation& e) {
    const ColumnCheck& check = e.check;
    const std::string_view sep = p.separator();
    const double middle = kPictureWidth / 2;
    double y = kVerdictBaseline;
    if (check.range == AxialRange::Outside) {
        p.Text(kInadequate, {middle, y}, kVerdictSize,
               "NSd fora do intervalo resistente: " + AxialRangeText(e.section->values(), sep));
        y += kLineHeight;
    } else {
        p.Text(kInk, {middle, y}, kVerdictSize,
               check.nullMoments ? std::string("Momentos de cálculo nulos")
                                 : "FS " + numbers::FactorRelation(check.FS, sep) + " (momentos, N constante)");
        y += kLineHeight;
        p.Text(kInk, {middle, y}, kVerdictSize,
               check.envelopeApplies ? "Envoltória mínima: FS " + numbers::FactorRelation(check.FSmin, sep)
                                     : std::string("Envoltória mínima: não se aplica (NSd ≤ 0)"));
        y += kLineHeight;
        const bool adequate = check.Adequate();
        p.Text(adequate ? kAdequate : kInadequate, {middle, y}, kVerdictSize,
               adequate ? "satisfatório" : "insatisfatório");
        y += kLineHeight;
    }
    DrawNotes(p, e.notes, kPictureWidth, y);
}

// Used for a broken rule without a section and for any drawing with non-finite coordinates; the
// single line is centred across the whole width at the verdict baseline.
Drawing MessageInstead(std::string_view separator, std::string_view message) {
    Picture p(kPictureWidth, kPictureHeight, separator);
    p.Text(kInadequate, {kPictureWidth / 2, kVerdictBaseline}, kVerdictSize - 1, std::string(message));
    return p.Take();
}

}  // namespace

Drawing PilarPicture(const Evaluation& evaluation, std::string_view decimalSeparator) {
    if (evaluation.brokenRule) {
        if (!evaluation.section) {
            return MessageInstead(decimalSeparator, *evaluation.brokenRule);
        }
        // A load's rule: the section stays, and the message takes the contour's place.
        Picture p(kPictureWidth, kPictureHeight, decimalSeparator);
        // No resisting plane is passed, since no check was made; the message is centred in the
        // plot area instead.
        DrawSection(p, *evaluation.section, std::nullopt, kSectionPanel);
        p.Text(kInadequate, {(kPlot.left + kPlot.right) / 2, (kPlot.top + kPlot.bottom) / 2}, kVerdictSize - 1,
               *evaluation.brokenRule);
        Drawing drawing = p.Take();
        // Evaluate keeps a non-finite section when it sets kOutOfRangeText, so this test falls
        // back to the message alone.
        return drawing::AllFinite(drawing) ? drawing : MessageInstead(decimalSeparator, *evaluation.brokenRule);
    }
    // With no broken rule, Evaluate has set the section, so it is dereferenced here unchecked.
    Picture p(kPictureWidth, kPictureHeight, decimalSeparator, kDrawnDirections + 200);
    DrawSection(p, *evaluation.section, evaluation.check.resisting, kSectionPanel);
    // Outside the axial range the plot is left out, and only the section and the range line are
    // drawn.
    if (evaluation.check.range != AxialRange::Outside) {
        // The check's quarter, every sampled step of it, all round.
        DrawContour(p, evaluation, MirroredContour(evaluation.check.quarter));
    }
    DrawVerdictAndNotes(p, evaluation);
    Drawing drawing = p.Take();
    if (!drawing::AllFinite(drawing)) {
        // Magnitudes that the picture's scale cannot hold, though the report's numbers can.
        return MessageInstead(decimalSeparator, kOutOfRangeText);
    }
    return drawing;
}

}  // namespace sarvo::pilar
