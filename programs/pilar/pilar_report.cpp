/*
 * Assembles the report line by line in a ReportText and turns the text into the file's bytes with
 * ReportBytes. PilarReportBytes fixes the order: five header lines, the data, the parameters and
 * bars, the check with both verdict lines, the notes, and last the contour rows. The fuzzer reads
 * the data back from the line after " Dados" and counts the contour rows by their prefix, so this
 * order and these labels are relied on. The section is dereferenced, so it needs an evaluation
 * with no broken rule.
 */
#include "programs/pilar/pilar_report.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/encoding/windows1252.h"
#include "platform/files/output_files.h"
#include "platform/column_boxes/section_report.h"
#include "platform/report/report_text.h"
#include "programs/pilar/pilar_evaluation.h"
#include "platform/report/report_bytes.h"

namespace sarvo::pilar {

namespace {

// The section's boxes come first and the three loads follow in tab order, so the i-th line after "
// Dados" echoes box i for the first thirteen boxes.
void WriteInputs(report::ReportText& r, const ColumnInput& in, const ColumnLoads& loads) {
    r.Line(" Dados");
    column::WriteSectionData(r, in);
    r.NumberLine("  NSd(kN)=", loads.NSd);
    r.NumberLine("  MxSd(kNcm)=", loads.MxSd);
    r.NumberLine("  MySd(kNcm)=", loads.MySd);
    // An empty box: nothing after "=".
    for (const auto& [label, value] : {std::pair{"  Mxmín(kNcm)=", loads.Mxmin}, {"  Mymín(kNcm)=", loads.Mymin}}) {
        // ReadBoxes leaves a blank Mxmín or Mymín unread, so its optional is empty.
        if (value) {
            r.NumberLine(label, *value);
        } else {
            r.Line(label);
        }
    }
}

void WriteParameters(report::ReportText& r, const ColumnSection& section, double NSd) {
    const ColumnInput& in = section.input();
    r.Line(" Parâmetros");
    column::WriteSectionParameters(r, section);
    // Divides NSd by the gross area times fcd; hx = 20 and hy = 50 put 1000 cm² times fcd in the
    // denominator.
    r.NumberLine("  ni=", NSd / (in.hx * in.hy * section.values().fcd));
    r.NumberLine("  NSd/Nc=", NSd / section.values().Nc);
    column::WriteBars(r, section);
}

void WriteContour(report::ReportText& r, const ColumnSection& section, const ColumnCheck& check,
                  const std::vector<ContourPoint>& rows) {
    r.Line(" Envoltória em NRd = NSd");
    if (check.range == AxialRange::Outside) {
        r.Line("  NSd fora do intervalo resistente da seção.");
        return;
    }
    // What the symmetric sums over the bars leave of a moment that is zero by symmetry.
    const double noise = 1e-13 * section.ForceScale() * std::max(section.input().hx, section.input().hy);
    auto moment = [noise](double M) { return std::fabs(M) <= noise ? 0 : M; };
    // Each row goes on a single line, from teta to MyRd, so the rows can be counted by their "
    // teta=" prefix: kReportRows of them unless NSd is outside the range.
    for (const ContourPoint& p : rows) {
        r.Number("  teta=", p.direction.theta);
        r.text() += " Dom=";
        r.text() += column::DomainName(p.point.domain);
        r.Number(" Ept=", p.point.plane.top);
        r.Number(" Epb=", p.point.plane.bottom);
        r.Number(" MxRd=", moment(p.point.forces.Mx));
        r.NumberLine(" MyRd=", moment(p.point.forces.My));
    }
}

// The plane of R: its domain, direction and strains, and that of the most stretched bar.
void WriteResistingPlane(report::ReportText& r, const ContourPoint& p) {
    const Direction& d = p.direction;
    const UltimatePlane& plane = p.point.plane;
    // Interpolates linearly from plane.bottom to plane.top by the fraction (st + sc) / (2·sc).
    // With st = sc it gives top. With st = 0, top 0.35 and bottom −1.0, it gives −1.0 + 1.35 · 0.5
    // = −0.325.
    const double stretched = plane.bottom + (plane.top - plane.bottom) * (d.st + d.sc) / (2 * d.sc);
    r.text() += "  Plano resistente: Dom=";
    r.text() += column::DomainName(p.point.domain);
    // The resisting plane's theta goes through ReportedTheta, while the contour rows write
    // direction.theta as it stands.
    r.Number(" teta=", column::ReportedTheta(d.theta));
    r.Number(" Ept=", plane.top);
    r.Number(" Epb=", plane.bottom);
    r.NumberLine(" Eps=", stretched);
}

void WriteCheck(report::ReportText& r, const ColumnCheck& check, bool prescriptionBroken) {
    r.Line(" Verificação");
    // Outside the range, FS is written as 0, and FSmín as 0 only where the envelope applies, which
    // agrees with the unsatisfactory verdict below.
    if (check.range == AxialRange::Outside) {
        r.NumberLine("  FS=", 0);
        if (check.envelopeApplies) {
            r.NumberLine("  FSmín=", 0);
        }
    } else {
        // The null-moments line takes the place of MxRd, MyRd and FS, so within the range the
        // report has an FS line exactly when it lacks this one.
        if (check.nullMoments) {
            r.Line("  Momentos de cálculo nulos.");
        } else {
            r.NumberLine("  MxRd=", check.MxRd);
            r.NumberLine("  MyRd=", check.MyRd);
            r.NumberLine("  FS=", report::FactorAsWritten(check.FS));
            if (check.resisting) {
                WriteResistingPlane(r, *check.resisting);
            }
        }
        if (check.envelopeApplies) {
            r.NumberLine("  Mxmín=", check.Mxmin);
            r.NumberLine("  Mymín=", check.Mymin);
            r.NumberLine("  FSmín=", report::FactorAsWritten(check.FSmin));
        } else {
            r.Line("  Envoltória mínima: não se aplica.");
        }
        r.NumberLine("  MRdxx=", check.MRdxx);
        r.NumberLine("  MRdyy=", check.MRdyy);
        r.NumberLine("  alfa=", kAproxExponent);
        if (check.Aprox) {
            r.NumberLine("  Aprox=", *check.Aprox);
        }
    }
    // These two sentences must match the message box, since the fuzzer looks for the same verdict
    // and prescription wording in both.
    r.Line(check.Adequate() ? "  O arranjo é satisfatório quanto à resistência."
                            : "  O arranjo não é satisfatório quanto à resistência.");
    r.Line(prescriptionBroken ? "  Não atende às prescrições de detalhamento da norma: veja as observações."
                              : "  Atende às prescrições de detalhamento da norma.");
}

}  // namespace

std::string PilarReportBytes(const Evaluation& e, std::string_view decimalSeparator, const report::ReportStamp& stamp) {
    report::ReportText r(encoding::ReportSeparator(decimalSeparator));
    r.Line(" Programa Sarvo Pilar - Flexão Composta Oblíqua");
    r.Line(" Cálculo pela NBR-6118:2023 Domínios 1 a 5, diagrama parábola-retângulo");
    r.Line(" Versão " + stamp.version + ", calculado em " + stamp.when);
    r.Line(" Unidades: F=kN L=cm Ep=% fi=mm");
    r.Line(" Convenções: Mx = NSd.ex, positivo comprime a face x+; My = NSd.ey, positivo comprime a face y+; "
           "os momentos devem incluir os efeitos de 2ª ordem e gama n onde se aplicam");
    WriteInputs(r, e.input, e.loads);
    WriteParameters(r, *e.section, e.loads.NSd);
    WriteCheck(r, e.check, column::BreaksAPrescription(e.notes));
    column::WriteNotes(r, e.notes);
    WriteContour(r, *e.section, e.check, e.reportRows);
    return report::ReportBytes(r.text());
}

}  // namespace sarvo::pilar
