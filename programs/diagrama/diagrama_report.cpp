/*
 * Builds the text report. It echoes the inputs and the derived values through tables of member
 * pointers, then lists every row of the diagram with its side, domain, face strains and resisting
 * pair, then the check. ReportText gathers the text with the report's separator, and ReportBytes
 * turns it into the file's bytes.
 */
#include "programs/diagrama/diagrama_report.h"

#include <optional>
#include <utility>

#include "platform/encoding/windows1252.h"
#include "platform/files/output_files.h"
#include "platform/report/report_text.h"
#include "platform/report/report_bytes.h"

namespace sarvo::diagrama {

namespace {

// A label paired with a pointer to one double member, so a single loop can echo any record of
// doubles.
template <typename Record>
struct Echo {
    std::string_view label;
    double Record::*field;
};

// This is the report's order, which differs from the order of the boxes.
constexpr Echo<DiagramInput> kInputLines[] = {
    {"  bw(cm)=", &DiagramInput::bw},       {"  h(cm)=", &DiagramInput::h},
    {"  d'(cm)=", &DiagramInput::dl},       {"  fck(MPa)=", &DiagramInput::fck},
    {"  fyk(MPa)=", &DiagramInput::fyk},    {"  Gmc=", &DiagramInput::Gmc},
    {"  Gms=", &DiagramInput::Gms},         {"  As1(cm²)=", &DiagramInput::As1},
    {"  As2(cm²)=", &DiagramInput::As2},    {"  NSd(kN)=", &DiagramInput::NSd},
    {"  MSd(kNcm)=", &DiagramInput::MSd},
};

constexpr Echo<DiagramValues> kParameterLines[] = {
    {"  alfac=", &DiagramValues::alphac}, {"  etac=", &DiagramValues::etac},
    {"  lambda=", &DiagramValues::lambda}, {"  Epc2=", &DiagramValues::Epc2},
    {"  Epcu=", &DiagramValues::Epcu},     {"  Sgcd=", &DiagramValues::Sgcd},
    {"  fyd=", &DiagramValues::fyd},       {"  Epyd=", &DiagramValues::Epyd},
};

// Indexed by the domain's integer value, so the order must follow the Domain enumeration.
constexpr std::string_view kDomainNames[kDomainCount] = {"1", "2", "3", "4", "4a", "5"};

}  // namespace

std::string DiagramReportBytes(const DiagramInput& input, const DiagramValues& values,
                               const InteractionDiagram& diagram, const DesignCheck& check,
                               std::string_view decimalSeparator) {
    // The user's separator is turned into the one the report's code page can write.
    report::ReportText r(encoding::ReportSeparator(decimalSeparator));
    r.Line(" Programa Sarvo Diagrama - Flexão Composta Normal");
    r.Line(" Cálculo pela NBR-6118:2023 Domínios 1 a 5");
    r.Line(" Unidades: F=kN L=cm Ep=%");
    r.Line(" Dados");
    for (const auto& line : kInputLines) {
        r.NumberLine(line.label, input.*line.field);
    }
    r.Line(" Parâmetros");
    for (const auto& line : kParameterLines) {
        r.NumberLine(line.label, values.*line.field);
    }
    r.Line(" Diagrama");
    // RowOfDiagram maps a flat index to its side, domain, plane and forces, so rows print in the
    // diagram's own order.
    for (int index = 0; index < kDiagramRows; ++index) {
        const DiagramRow row = RowOfDiagram(diagram, index);
        r.text() += row.side == Side::Plus ? "  + Dom=" : "  - Dom=";
        r.text() += kDomainNames[static_cast<int>(row.domain)];
        r.Number(" Ept=", row.plane.top);
        r.Number(" Epb=", row.plane.bottom);
        r.Number(" NRd=", row.forces.N);
        r.NumberLine(" MRd=", row.forces.M);
    }
    r.Line(" Verificação");
    // With null forces FS, NRd and MRd are left at 0, so no numbers are printed.
    if (check.nullForces) {
        r.Line("  Os esforços de cálculo são nulos.");
    } else {
        r.NumberLine("  NRd=", check.NRd);
        r.NumberLine("  MRd=", check.MRd);
        r.NumberLine("  FS=", report::FactorAsWritten(check.FS));
        r.Line(check.Adequate() ? "  O arranjo é satisfatório." : "  O arranjo não é satisfatório.");
    }
    return report::ReportBytes(r.text());
}

}  // namespace sarvo::diagrama
