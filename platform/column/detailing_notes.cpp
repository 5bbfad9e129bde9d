/*
 * Builds the NBR 6118 detailing notes for a column section, in a fixed order of checks. Each check
 * compares a quantity with a limit from nbr6118: bar diameter, steel area, bar spacing, section
 * size, side ratio or cover. A broken limit is added as a prescription (flag true) and an advisory
 * case as a reminder (flag false). BreaksAPrescription then reduces the list to one verdict.
 * Section lengths are in cm and the bar diameter `fi` in mm, hence the divisions by 10 and 20.
 */
#include "platform/column/detailing_notes.h"

#include <algorithm>
#include <utility>

#include "platform/nbr6118/column_design.h"
#include "platform/nbr6118/detailing_limits.h"
#include "platform/numbers/number_text.h"

namespace sarvo::column {

std::vector<DetailingNote> DetailingNotes(const ColumnSection& section, double NSd, std::string_view separator,
                                          bool gammaNApplied) {
    const ColumnInput& in = section.input();
    const ColumnValues& v = section.values();
    const double Ac = in.hx * in.hy;
    // The least side sets the largest diameter, the largest spacing, the γn case and the wall-like
    // ratio below.
    const double b = std::min(in.hx, in.hy);
    // Centre spacings along each face, and the clear gaps between the bars.
    const double spacingX = (in.hx - 2 * in.dl) / (in.nx - 1);
    // The bars run nx along hx and ny along hy, with their centres dl in from each face; e.g. hx =
    // 40, dl = 4, nx = 4 gives (40 − 8) / 3 ≈ 10.67 cm.
    const double spacingY = (in.hy - 2 * in.dl) / (in.ny - 1);
    // The tighter face sets the clear gap, less the diameter in cm; e.g. 10.67 − 16 / 10 = 9.07 cm
    // for fi = 16 mm.
    const double gap = std::min(spacingX, spacingY) - in.fi / 10;
    // The wider face is the one checked against the largest centre spacing.
    const double spacing = std::max(spacingX, spacingY);
    auto number = [&](double value) { return numbers::SignificantText(value, separator); };
    auto percent = [&](double ratio) { return number(100 * ratio) + " %"; };

    std::vector<DetailingNote> notes;
    // Notes keep the order in which the checks below push them.
    auto prescription = [&](std::string text) { notes.push_back({std::move(text), true}); };
    auto reminder = [&](std::string text) { notes.push_back({std::move(text), false}); };
    if (!nbr6118::MeetsLeast(in.fi, nbr6118::kLeastBarDiameter)) {
        prescription("Diâmetro menor que " + number(nbr6118::kLeastBarDiameter) + " mm (NBR 6118, 18.4.2.1).");
    }
    if (!nbr6118::MeetsMost(in.fi, nbr6118::LargestBarDiameter(b))) {
        prescription("Diâmetro maior que 1/" + number(nbr6118::kSidePerLargestBar) +
                     " da menor dimensão (NBR 6118, 18.4.2.1).");
    }
    const double leastAs = nbr6118::LeastSteelArea(NSd, v.fyd, Ac);
    if (!nbr6118::MeetsLeast(v.As, leastAs)) {
        prescription("As menor que a armadura mínima, " + number(leastAs) + " cm² (NBR 6118, 17.3.5.3.1).");
    }
    const bool mostWithLaps = nbr6118::MeetsMost(v.As, nbr6118::kMostSteelRatioWithLaps * Ac);
    const bool most = nbr6118::MeetsMost(v.As, nbr6118::kMostSteelRatio * Ac);
    // Only an As between the two limits gets this reminder; past kMostSteelRatio the prescription
    // below replaces it, so at most one of the two appears.
    if (!mostWithLaps && most) {
        reminder("As maior que " + percent(nbr6118::kMostSteelRatioWithLaps) +
                 " de Ac: com emenda por traspasse de todas as barras na mesma seção passa de " +
                 percent(nbr6118::kMostSteelRatio) + " (NBR 6118, 17.3.5.3.2).");
    }
    if (!most) {
        prescription("As maior que " + percent(nbr6118::kMostSteelRatio) +
                     " de Ac, o máximo da norma inclusive nas emendas (NBR 6118, 17.3.5.3.2).");
    }
    const double leastGap = nbr6118::LeastClearGap(in.fi);
    if (!nbr6118::MeetsLeast(gap, leastGap)) {
        prescription("Espaçamento livre entre barras menor que " + number(leastGap) +
                     " cm (" + number(10 * nbr6118::kLeastClearGap) + " mm, diâmetro e " +
                     number(nbr6118::kAggregateGapFactor) + " dmáx com dmáx = " + number(nbr6118::kLargestAggregate) +
                     " mm; NBR 6118, 18.4.2.2).");
    }
    const double largestSpacing = nbr6118::LargestBarSpacing(b);
    if (!nbr6118::MeetsMost(spacing, largestSpacing)) {
        prescription("Espaçamento entre eixos de barras maior que " + number(largestSpacing) +
                     " cm (NBR 6118, 18.4.2.2).");
    }
    // Either a short least side or too small an area flags the section.
    const bool small = !nbr6118::MeetsLeast(b, nbr6118::kLeastColumnSide) || !nbr6118::MeetsLeast(Ac, nbr6118::kLeastColumnArea);
    if (small) {
        prescription("Seção menor que a mínima da norma para pilares: " + number(nbr6118::kLeastColumnSide) +
                     " cm e " + number(nbr6118::kLeastColumnArea) + " cm² (NBR 6118, 13.2.3).");
    }
    // The γn note needs the least side at or above kLeastColumnSide and below kSideWithoutGammaN;
    // a section too small gets the prescription above and no γn note.
    const bool gammaN = nbr6118::MeetsLeast(b, nbr6118::kLeastColumnSide) && b < nbr6118::kSideWithoutGammaN;
    const std::string smallSide = "Menor dimensão menor que " + number(nbr6118::kSideWithoutGammaN) + " cm: ";
    // `gammaNApplied` changes only the wording: a statement that γn was applied, instead of a
    // request to apply it.
    if (gammaN && gammaNApplied) {
        reminder(smallSide + "gama n = " + number(nbr6118::GammaN(b)) +
                 " aplicado aos esforços (NBR 6118, 13.2.3).");
    } else if (gammaN) {
        reminder(smallSide + "os esforços de cálculo devem estar multiplicados por gama n = " +
                 number(nbr6118::GammaN(b)) + " (NBR 6118, 13.2.3).");
    }
    if (!nbr6118::MeetsMost(std::max(in.hx, in.hy), nbr6118::kWallLikeRatio * b)) {
        reminder("Maior dimensão maior que " + number(nbr6118::kWallLikeRatio) +
                 " vezes a menor: é um pilar-parede (NBR 6118, 14.4.2.4 e 18.5), cujos efeitos localizados de 2ª "
                 "ordem esta verificação não cobre.");
    }
    // The cover of the longitudinal bars alone, without the stirrup's diameter.
    const double cover = in.dl - in.fi / 20;
    // E.g. dl = 4 cm and fi = 16 mm leave 4 − 0.8 = 3.2 cm to the bar's face.
    if (!nbr6118::MeetsLeast(cover, nbr6118::kCoverToCheck)) {
        reminder("Cobrimento da armadura longitudinal de " + number(cover) +
                 " cm, sem o estribo: confira o cobrimento nominal da classe de agressividade (NBR 6118, 7.4.7.2).");
    }
    return notes;
}

bool BreaksAPrescription(const std::vector<DetailingNote>& notes) {
    // An empty list breaks nothing, so the result is false.
    return std::any_of(notes.begin(), notes.end(), [](const DetailingNote& note) { return note.prescription; });
}

}  // namespace sarvo::column
