/*
 * Checks a section box's value against rules that depend on which box it is and on the values
 * stored before it, and stores a passed value into ColumnInput. BrokenSectionRule returns a
 * message naming the box, or nothing; fck, Gmc, hx and hy reach the default case and pass here.
 * ReadSectionBoxes calls StoreSectionValue only after the rules pass, so nx and ny are known to be
 * whole before their cast to int.
 */
#include "platform/column_boxes/section_rules.h"

#include <algorithm>
#include <cmath>

#include "platform/nbr6118/design_strengths.h"
#include "platform/numbers/number_text.h"

namespace sarvo::column {

namespace {

// The clear gap between the bars of a face of `length` with `count` bars.
double ClearGap(double length, double count, const ColumnInput& in) {
    // This is the centre spacing minus one bar diameter, with fi converted from mm to cm. For
    // example, length 50, d' 4, 5 bars and fi 16 give (50 − 8)/4 − 1.6 = 8.9 cm.
    return (length - 2 * in.dl) / (count - 1) - in.fi / 10;
}

}  // namespace

std::optional<std::string> BrokenSectionRule(SectionBox box, std::string_view label, double value,
                                             const ColumnInput& before) {
    // The message writes its limits with a point as the decimal separator, whatever separator the
    // user types with.
    auto within = [&](double least, double largest) -> std::optional<std::string> {
        if (value >= least && value <= largest) {
            return std::nullopt;
        }
        return std::string(label) + " deve estar entre " + numbers::SignificantText(least, ".") + " e " +
               numbers::SignificantText(largest, ".") + ".";
    };
    switch (box) {
        case SectionBox::fyk:
            return within(nbr6118::kLeastFyk, nbr6118::kLargestFyk);
        case SectionBox::Gms:
            return within(nbr6118::kLeastGammaS, nbr6118::kLargestGammaS);
        case SectionBox::dl:
            // hx and hy are already stored, since d' comes after them in tab order. With hx 20 and
            // hy 50, d' must be below 10.
            if (!(value > 0 && value < std::min(before.hx, before.hy) / 2)) {
                return "d'(cm) deve ser maior que 0 e menor que a metade da menor dimensão.";
            }
            break;
        case SectionBox::fi:
            // fi in mm divided by 20 is the bar's radius in cm, so d' 4 admits fi up to 80.
            if (!(value / 20 <= before.dl)) {
                return "As barras não cabem na seção: fi(mm)/2 passa de d'(cm).";
            }
            break;
        case SectionBox::nx:
        case SectionBox::ny:
            // The value arrives as a double, so whole-number input is checked with floor.
            if (!(value >= 2 && value <= 50 && value == std::floor(value))) {
                return std::string(label) + " deve ser um número inteiro de 2 a 50.";
            }
            // This check runs only after the count check, so count − 1 is at least 1 in ClearGap.
            if (!(ClearGap(box == SectionBox::nx ? before.hx : before.hy, value, before) > 0)) {
                return "As barras de " + std::string(label) + " se sobrepõem.";
            }
            break;
        default:
            break;
    }
    return std::nullopt;
}

void StoreSectionValue(SectionBox box, double value, ColumnInput& in) {
    switch (box) {
        case SectionBox::fck: in.fck = value; break;
        case SectionBox::fyk: in.fyk = value; break;
        case SectionBox::Gmc: in.Gmc = value; break;
        case SectionBox::Gms: in.Gms = value; break;
        case SectionBox::hx: in.hx = value; break;
        case SectionBox::hy: in.hy = value; break;
        case SectionBox::dl: in.dl = value; break;
        case SectionBox::fi: in.fi = value; break;
        // Truncation is exact here, because the rule accepted only whole numbers from 2 to 50.
        case SectionBox::nx: in.nx = static_cast<int>(value); break;
        case SectionBox::ny: in.ny = static_cast<int>(value); break;
    }
}

}  // namespace sarvo::column
