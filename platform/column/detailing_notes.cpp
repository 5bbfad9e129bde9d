#include "platform/column/detailing_notes.h"

#include <algorithm>
#include <utility>

#include "platform/nbr6118/column_design.h"
#include "platform/numbers/number_text.h"

namespace sarvo::column {

std::vector<DetailingNote> DetailingNotes(const ColumnSection& section, double NSd, std::string_view separator,
                                          bool gammaNApplied) {
    const ColumnInput& in = section.input();
    const ColumnValues& v = section.values();
    const double Ac = in.hx * in.hy;
    const double b = std::min(in.hx, in.hy);
    // Centre spacings along each face, and the clear gaps between the bars.
    const double spacingX = (in.hx - 2 * in.dl) / (in.nx - 1);
    const double spacingY = (in.hy - 2 * in.dl) / (in.ny - 1);
    const double gap = std::min(spacingX, spacingY) - in.fi / 10;
    const double spacing = std::max(spacingX, spacingY);
    auto number = [&](double value) { return numbers::SignificantText(value, separator); };

    std::vector<DetailingNote> notes;
    auto prescription = [&](std::string text) { notes.push_back({std::move(text), true}); };
    auto reminder = [&](std::string text) { notes.push_back({std::move(text), false}); };
    if (in.fi < 10) {
        prescription("Diâmetro menor que 10 mm (NBR 6118, 18.4.2.1).");
    }
    if (in.fi > 10 * b / 8) {
        prescription("Diâmetro maior que 1/8 da menor dimensão (NBR 6118, 18.4.2.1).");
    }
    const double leastAs = std::max(0.15 * NSd / v.fyd, 0.004 * Ac);
    if (v.As < leastAs) {
        prescription("As menor que a armadura mínima, " + number(leastAs) + " cm² (NBR 6118, 17.3.5.3.1).");
    }
    if (v.As > 0.04 * Ac && v.As <= 0.08 * Ac) {
        reminder("As maior que 4 % de Ac: com emenda por traspasse de todas as barras na mesma seção passa de "
                 "8 % (NBR 6118, 17.3.5.3.2).");
    }
    if (v.As > 0.08 * Ac) {
        prescription("As maior que 8 % de Ac, o máximo da norma inclusive nas emendas (NBR 6118, 17.3.5.3.2).");
    }
    // 20 mm, the bar's diameter, and 1.2 times the largest aggregate of 19 mm.
    const double leastGap = std::max({2.0, in.fi / 10, 2.28});
    if (gap < leastGap) {
        prescription("Espaçamento livre entre barras menor que " + number(leastGap) +
                     " cm (20 mm, diâmetro e 1,2 dmáx com dmáx = 19 mm; NBR 6118, 18.4.2.2).");
    }
    const double largestSpacing = std::min(2 * b, 40.0);
    if (spacing > largestSpacing) {
        prescription("Espaçamento entre eixos de barras maior que " + number(largestSpacing) +
                     " cm (NBR 6118, 18.4.2.2).");
    }
    if (b < 14 || Ac < 360) {
        prescription("Seção menor que a mínima da norma para pilares: 14 cm e 360 cm² (NBR 6118, 13.2.3).");
    }
    if (b >= 14 && b < 19 && gammaNApplied) {
        reminder("Menor dimensão menor que 19 cm: gama n = " + number(nbr6118::GammaN(b)) +
                 " aplicado aos esforços (NBR 6118, 13.2.3).");
    } else if (b >= 14 && b < 19) {
        reminder("Menor dimensão menor que 19 cm: os esforços de cálculo devem estar multiplicados por gama n = " +
                 number(nbr6118::GammaN(b)) + " (NBR 6118, 13.2.3).");
    }
    if (std::max(in.hx, in.hy) > 5 * b) {
        reminder("Maior dimensão maior que 5 vezes a menor: é um pilar-parede (NBR 6118, 14.4.2.4 e 18.5), cujos "
                 "efeitos localizados de 2ª ordem esta verificação não cobre.");
    }
    // The cover of the longitudinal bars alone, without the stirrup's diameter.
    const double cover = in.dl - in.fi / 20;
    if (cover < 2.5) {
        reminder("Cobrimento da armadura longitudinal de " + number(cover) +
                 " cm, sem o estribo: confira o cobrimento nominal da classe de agressividade (NBR 6118, 7.4.7.2).");
    }
    return notes;
}

bool BreaksAPrescription(const std::vector<DetailingNote>& notes) {
    return std::any_of(notes.begin(), notes.end(), [](const DetailingNote& note) { return note.prescription; });
}

}  // namespace sarvo::column
