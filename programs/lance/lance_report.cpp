/*
 * Writes the plain-text report of one evaluation. LanceReportBytes sets the separator from the
 * user's, then writes the title and the data, the hypotheses of the chosen method, the parameters,
 * the bars and the stirrups, and then each combination in turn. WriteCombination writes the
 * factored forces, then the two directions through WriteDirection (only when the envelope
 * applies), each section through WriteSection, the envelope and the axial range. A summary, the
 * governing case, the verdict and the notes follow, and ReportBytes turns the text into the file's
 * bytes. It dereferences the evaluation's section, so the evaluation must have one.
 */
#include "programs/lance/lance_report.h"

#include "programs/lance/design_run.h"

#include "platform/column_boxes/section_report.h"
#include "platform/encoding/windows1252.h"
#include "platform/files/output_files.h"
#include "platform/nbr6118/detailing_limits.h"
#include "platform/nbr6118/slenderness.h"
#include "platform/numbers/number_text.h"
#include "programs/lance/lance_evaluation.h"
#include "platform/report/report_text.h"
#include "platform/report/report_bytes.h"

namespace sarvo::lance {

namespace {

// One line per direction: the first-order values always, then either a plain "não" or the
// second-order values ending with Mdtot.
void WriteDirection(report::ReportText& r, char name, const DirectionEffects& d) {
    r.text() += std::string("  Direção ") + name + ":";
    r.Number(" M1dmín=", d.M1dMin);
    r.Number(" MA=", d.MA);
    r.Number(" MB=", d.MB);
    r.Number(" alfab=", d.alphaB);
    r.Number(" lambda1=", d.lambda1);
    // Ending with Line here closes the line, so the next direction or section starts on a fresh
    // one.
    if (!d.secondOrder) {
        r.Line(" 2ª ordem: não");
        return;
    }
    r.Number(" 2ª ordem: sim ni=", d.nu);
    // The curvature is printed only when the direction carries one.
    if (d.curvature) {
        r.Number(" 1/r=", *d.curvature);
    }
    r.Number(" M2d=", d.M2d);
    r.NumberLine(" Mdtot=", d.MdTot);
}

// Without a factor of safety the section line ends at "FS=-". Otherwise the resisting moments are
// the acting ones scaled by FS: Mx=100 and FS=1.5 give MxRd=150.
void WriteSection(report::ReportText& r, const SectionCheck& s) {
    r.text() += "  " + std::string(SectionName(s.kind)) + ":";
    r.Number(" Mx=", s.Mx);
    r.Number(" My=", s.My);
    if (!s.FS) {
        r.Line(" FS=-");
        return;
    }
    r.Number(" FS=", report::FactorAsWritten(*s.FS));
    r.Number(" MxRd=", *s.FS * s.Mx);
    r.Number(" MyRd=", *s.FS * s.My);
    // Domain and angle appear only when a resisting point was found for the section.
    if (s.resisting) {
        r.text() += " Dom=";
        r.text() += column::DomainName(s.resisting->point.domain);
        r.Number(" teta=", column::ReportedTheta(s.resisting->direction.theta));
    }
    // The Number calls above leave the line open; this empty Line ends it.
    r.Line("");
}

// `k` is the 1-based number the caller gives; `values` supplies the section's axial limits for the
// out-of-range line.
void WriteCombination(report::ReportText& r, std::size_t k, const CombinationCheck& c, double gammaN,
                      const column::ColumnValues& values) {
    const Combination& f = c.factored;
    r.Line(" Combinação " + std::to_string(k) + ": " + f.name);
    // The γn line is written only when γn is above 1, so an unamplified combination shows none.
    if (gammaN > 1) {
        r.NumberLine("  Valores digitados multiplicados por gama n=", gammaN);
    }
    r.Number("  NSd=", f.NSd);
    r.Number(" MxTopo=", f.MxTop);
    r.Number(" MxBase=", f.MxBase);
    r.Number(" MyTopo=", f.MyTop);
    r.NumberLine(" MyBase=", f.MyBase);
    // The directions, and later the envelope's numbers, are written only where the envelope
    // applies; otherwise a single "não se aplica" line stands for the envelope.
    if (c.envelopeApplies) {
        WriteDirection(r, 'x', c.x);
        WriteDirection(r, 'y', c.y);
    }
    for (const SectionCheck& s : c.sections) {
        WriteSection(r, s);
    }
    if (c.envelopeApplies) {
        r.Number("  Envoltória mínima: Mxmín=", c.Mxmin);
        r.Number(" Mymín=", c.Mymin);
        r.Number(" FSmín=", report::FactorAsWritten(c.FSmin));
        if (c.envelopeTouch) {
            r.Number(" MxRd=", c.envelopeTouch->point.forces.Mx);
            r.Number(" MyRd=", c.envelopeTouch->point.forces.My);
        }
        r.Line("");
    } else {
        r.Line("  Envoltória mínima: não se aplica.");
    }
    // An axial force outside the section's range names the range, from Nt to Nc, that it left.
    if (c.range == column::AxialRange::Outside) {
        r.Number("  NSd fora do intervalo resistente da seção, de ", values.Nt);
        r.Number(" a ", values.Nc);
        r.Line(" kN.");
    }
    r.Line(c.adequate ? "  Satisfatória." : "  Não satisfatória.");
}

// What the check assumes, as a design memorial states it.
void WriteHypotheses(report::ReportText& r, Method method) {
    r.Line(" Hipóteses");
    r.Line("  Pilar vinculado nas duas pontas, sem cargas transversais (15.8.2 a, d); lambda até " +
           numbers::SignificantText(nbr6118::kLargestApproximateSlenderness, ",") + "; efeitos locais de 2ª ordem pela " +
           (method == Method::Curvature ? "curvatura aproximada (15.8.3.3.2) em cada direção"
                                        : "rigidez kapa aproximada (15.8.3.3.3) em cada direção (15.8.3.3.5)"));
    r.Line("  gama n (13.2.3) aplicado aos esforços de 1ª ordem, antes dos efeitos de 2ª ordem");
    r.Line("  Momento mínimo: envoltória mínima com 2ª ordem onde lambda é 35 ou mais (11.3.3.4.3 e 15.3.2); "
           "M1d,A não é elevado a M1d,mín na seção intermediária; dmáx do agregado " +
           numbers::SignificantText(nbr6118::kLargestAggregate, ",") + " mm");
}

}  // namespace

// Builds the whole report in order and returns its bytes; each combination is written in full
// before the summary repeats it in one line.
std::string LanceReportBytes(const Evaluation& e, std::string_view decimalSeparator, const report::ReportStamp& stamp) {
    report::ReportText r(encoding::ReportSeparator(decimalSeparator));
    const MemberCheck& check = e.check;
    const column::ColumnSection& section = *e.section;
    r.Line(" Programa Sarvo Lance - Pilar entre pavimentos: esbeltez, 2ª ordem local e flexão oblíqua");
    r.Line(" Cálculo pela NBR-6118:2023, diagrama parábola-retângulo; versão " + stamp.version + ", " + stamp.when);
    r.Line(" Elemento: " + e.element);
    r.Line(" Unidades: F=kN L=cm M=kN.cm Ep=% fi=mm");
    r.Line(" Convenções: Mx = NSd.ex, positivo comprime a face x+; My = NSd.ey, positivo comprime a face y+; "
           "momentos de 1ª ordem com os efeitos globais de 2ª ordem; gama n e os efeitos locais de 2ª ordem "
           "calculados aqui");
    r.Line(" Dados");
    column::WriteSectionData(r, e.member.section);
    r.NumberLine("  lex(cm)=", e.member.lex);
    r.NumberLine("  ley(cm)=", e.member.ley);
    // Index 0 of kMethods names the curvature method and index 1 the other, the same order
    // ReadMemberBoxes uses to read the box.
    r.Line(std::string("  Método=") + std::string(kMethods[e.member.method == Method::Curvature ? 0 : 1]));
    WriteHypotheses(r, e.member.method);
    r.Line(" Parâmetros");
    column::WriteSectionParameters(r, section);
    r.NumberLine("  gama n=", check.gammaN);
    r.NumberLine("  lambdax=", check.lambdaX);
    r.NumberLine("  lambday=", check.lambdaY);
    column::WriteBars(r, section);
    // The stirrups and ties the bars take: the report's code page has ø for φ.
    std::string stirrups = StirrupsText(e.member.section, encoding::ReportSeparator(decimalSeparator));
    // The search restarts from the beginning after each replacement; it ends because "ø" holds no
    // "φ".
    for (std::size_t at; (at = stirrups.find("φ")) != std::string::npos;) {
        stirrups.replace(at, std::string_view("φ").size(), "ø");
    }
    r.Line("  Estribos: " + stirrups);
    // The report numbers combinations from 1, while their indices start at 0.
    for (std::size_t k = 0; k < check.combinations.size(); ++k) {
        WriteCombination(r, k + 1, check.combinations[k], check.gammaN, section.values());
    }
    r.Line(" Resumo");
    for (const CombinationCheck& c : check.combinations) {
        r.Number(std::string("  ") + c.factored.name + ": NSd=", c.factored.NSd);
        // A combination with no weakest section shows "FS=-" in the summary.
        if (const std::optional<Weakest> weakest = WeakestOf(c)) {
            r.Number(std::string(" ").append(SectionName(weakest->section)) + " FS=", report::FactorAsWritten(weakest->factor));
        } else {
            r.text() += " FS=-";
        }
        r.Line(c.adequate ? " satisfatória" : " não satisfatória");
    }
    // The governing line appears only when a governing case exists; its zero-based index gets +1
    // to match the numbering above.
    if (check.governing) {
        const Governing& g = *check.governing;
        r.Number("  Mais desfavorável: " + std::to_string(g.combination + 1) + " (" +
                     check.combinations[g.combination].factored.name + "), " + std::string(SectionName(g.section)) +
                     ", FS=",
                 report::FactorAsWritten(g.factor));
        r.Line("");
    }
    r.Line(check.adequate ? "  O pilar é satisfatório quanto à resistência."
                          : "  O pilar não é satisfatório quanto à resistência.");
    // The detailing notes close the report, after the verdict.
    column::WriteNotes(r, e.notes);
    return report::ReportBytes(r.text());
}

}  // namespace sarvo::lance
