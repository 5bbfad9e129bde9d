/*
 * Writes the report lines the column programs share into a ReportText: domain names, a direction
 * folded into one turn, the ten input data, the computed parameters, the detailing notes, and the
 * bars' coordinates. Each writer appends its lines in a fixed order and keeps no state of its own.
 */
#include "platform/column_boxes/section_report.h"

#include <cmath>
#include <string>

namespace sarvo::column {

std::string_view DomainName(Domain domain) {
    // The table is indexed by the enum's value, so Domain's order must match these six names. A
    // value outside 0 to kDomainCount − 1 would read past the array.
    constexpr std::string_view kNames[kDomainCount] = {"1", "2", "3", "4", "4a", "5"};
    return kNames[static_cast<int>(domain)];
}

double ReportedTheta(double theta) {
    // fmod keeps theta's sign, so −90 stays −90 and is lifted to 270; 450 becomes 90, and 360
    // becomes 0.
    const double turned = std::fmod(theta, 360.0);
    return turned < 0 ? turned + 360 : turned;
}

void WriteSectionData(report::ReportText& r, const ColumnInput& in) {
    r.NumberLine("  fck(MPa)=", in.fck);
    r.NumberLine("  fyk(MPa)=", in.fyk);
    r.NumberLine("  Gmc=", in.Gmc);
    r.NumberLine("  Gms=", in.Gms);
    r.NumberLine("  hx(cm)=", in.hx);
    r.NumberLine("  hy(cm)=", in.hy);
    r.NumberLine("  d'(cm)=", in.dl);
    r.NumberLine("  fi(mm)=", in.fi);
    r.NumberLine("  nx=", in.nx);
    r.NumberLine("  ny=", in.ny);
}

void WriteSectionParameters(report::ReportText& r, const ColumnSection& section) {
    const ColumnValues& v = section.values();
    r.NumberLine("  etac=", v.etac);
    r.NumberLine("  n=", v.n);
    r.NumberLine("  Epc2=", v.Epc2);
    r.NumberLine("  Epcu=", v.Epcu);
    r.NumberLine("  Sgcd=", v.Sgcd);
    r.NumberLine("  fyd=", v.fyd);
    r.NumberLine("  Epyd=", v.Epyd);
    r.NumberLine("  Ab(cm²)=", v.Ab);
    r.NumberLine("  barras=", v.bars);
    r.NumberLine("  As(cm²)=", v.As);
    r.NumberLine("  Nt=", v.Nt);
    r.NumberLine("  Nc=", v.Nc);
}

void WriteNotes(report::ReportText& r, const std::vector<DetailingNote>& notes) {
    r.Line(" Observações");
    // An empty list still gets its heading, followed by a single line saying there are none.
    if (notes.empty()) {
        r.Line("  Nenhuma.");
    }
    for (const DetailingNote& note : notes) {
        r.Line((note.prescription ? "  Prescrição: " : "  ") + note.text);
    }
}

void WriteBars(report::ReportText& r, const ColumnSection& section) {
    r.Line(" Barras");
    int k = 1;
    for (const Bar& bar : section.bars()) {
        // Bars are numbered from 1 in the order bars() returns them, with x and y on the same
        // line.
        r.text() += "  " + std::to_string(k++);
        r.Number(" x=", bar.x);
        r.NumberLine(" y=", bar.y);
    }
}

}  // namespace sarvo::column
