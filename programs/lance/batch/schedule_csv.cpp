/*
 * Writes RESUMO.csv: a header row, then one row per storey of each line in line order, then a
 * total row per line and one for the whole building. Each row is a ScheduleRow of the kColumns
 * fields, led by the element and, only where the input has a Pavimento column, the storey. Numbers
 * use the dialect's output separator, texts are encoded to the dialect, and each field is quoted
 * only where QuotedField needs it. TotalsOf sums the concrete and steel of designed storeys, for
 * one line or for all, and also feeds the drawing's feet.
 */
#include <algorithm>
#include <string_view>

#include "platform/column/detailing_notes.h"
#include "platform/nbr6118/column_design.h"
#include "platform/numbers/number_text.h"
#include "platform/report/report_text.h"
#include "programs/lance/batch/batch_rows.h"
#include "programs/lance/design_run.h"
#include "programs/lance/lance_evaluation.h"
#include "programs/lance/batch/schedule.h"

namespace sarvo::lance {

namespace {

// The order here fixes the index constants below and the literal column numbers in ScheduleBytes,
// counted from 0 at "hx (cm)"; inserting a name shifts them all.
constexpr std::string_view kColumns[] = {
    "hx (cm)", "hy (cm)", "fck (MPa)", "Arranjo", "fi (mm)", "nx", "ny", "d' (cm)", "As (cm2)", "rho (%)", "Estribo",
    "Grampos", "Emenda (cm)", "Aco (kg)", "kg/m", "kg/m3", "gaman", "Combinacao", "Secao", "FS", "Resultado",
    "Prescricoes", "Observacoes", "O que governa", "Notas"};
constexpr std::size_t kResultado = 20;  // among kColumns
constexpr std::size_t kNotas = 24;
constexpr std::size_t kAco = 13;
constexpr std::size_t kKgPerM3 = 15;

// An absent kind, no governing section, is written as the minimum envelope.
std::string_view SectionColumnText(std::optional<SectionKind> kind) {
    return kind ? SectionName(kind) : std::string_view("Envoltória mínima");
}

// A row's fields, written in the file's dialect.
class ScheduleRow {
public:
    // Every row starts with all fields empty, so a column it never sets is still written as an
    // empty field and each row stays as wide as the header.
    explicit ScheduleRow(const Dialect& d) : d_(d), fields_(std::size(kColumns)) {}
    void Number(std::size_t column, double value) { fields_[column] = numbers::SignificantText(value, d_.outputSeparator); }
    void Text(std::size_t column, const std::string& utf8) { fields_[column] = Encoded(utf8, d_); }
    // For bytes already in the file's encoding, which are stored without passing through Encoded.
    void Raw(std::size_t column, std::string bytes) { fields_[column] = std::move(bytes); }
    // The storey field is written only when given; total rows pass an empty one so their columns
    // still line up under a Pavimento header. Each row ends in CR LF.
    std::string Bytes(const std::string& elemento, const std::optional<std::string>& pavimento) const {
        std::string text = QuotedField(elemento, d_.delimiter) +
                           (pavimento ? std::string(1, d_.delimiter) + QuotedField(*pavimento, d_.delimiter) : "");
        for (const std::string& field : fields_) {
            text += d_.delimiter + QuotedField(field, d_.delimiter);
        }
        return text + "\r\n";
    }

private:
    const Dialect& d_;
    std::vector<std::string> fields_;
};

// Notes parted by " | "; no notes give an empty field.
std::string NotesText(const std::vector<std::string>& notes) {
    std::string text;
    for (const std::string& note : notes) {
        text += (text.empty() ? "" : " | ") + note;
    }
    return text;
}

}  // namespace

// Only storeys with a design add anything. Concrete is hx × hy × height over 1e6, so with all
// three in centimetres a 20 × 40 section 300 high adds 0.24 m³; steel is grams over 1000. A
// non-null `line` is matched by address, so it must point into `s.lines`.
BuildingTotals TotalsOf(const Schedule& s, const ColumnLine* line) {
    BuildingTotals totals;
    for (const ColumnLine& l : s.lines) {
        if (line != nullptr && &l != line) {
            continue;
        }
        for (const std::size_t e : l.storeys) {
            if (s.outcomes[e].design) {
                const column::ColumnInput& in = s.elements[e].member->section;
                totals.concrete += in.hx * in.hy * s.elements[e].height / 1e6;
                totals.steel += static_cast<double>(s.outcomes[e].choice.grams) / 1000;
            }
        }
    }
    return totals;
}

std::string ScheduleBytes(const Schedule& s) {
    const Dialect& d = s.file.dialect;
    const std::string sep = d.outputSeparator;
    const bool pavimento = s.file.columns.pavimento.has_value();
    // With a Pavimento column, total rows get an empty storey field; without one, they get no
    // field at all.
    const std::optional<std::string> noStorey = pavimento ? std::optional<std::string>("") : std::nullopt;
    // The UTF-8 mark is written only where the input's header began with it.
    std::string text = s.file.header.raw.starts_with(kUtf8Mark) ? std::string(kUtf8Mark) : std::string();
    text += "Elemento" + (pavimento ? std::string(1, d.delimiter) + "Pavimento" : "");
    for (const std::string_view name : kColumns) {
        text += d.delimiter + QuotedField(Encoded(std::string(name), d), d.delimiter);
    }
    text += "\r\n";
    for (const ColumnLine& line : s.lines) {
        for (const std::size_t e : line.storeys) {
            const ElementInput& in = s.elements[e];
            const ElementOutcome& out = s.outcomes[e];
            ScheduleRow row(d);
            // Without a member the dimensions, fck and gaman fields stay empty.
            if (in.member) {
                const column::ColumnInput& section = in.member->section;
                row.Number(0, section.hx);
                row.Number(1, section.hy);
                row.Number(2, section.fck);
                // gaman is taken from the section's smaller side.
                row.Number(16, nbr6118::GammaN(std::min(section.hx, section.hy)));
            }
            row.Text(kNotas, NotesText(out.notes));
            // An element with no design gets only its reason under Resultado, beside its notes and
            // dimensions.
            if (!out.design) {
                row.Text(kResultado, *out.why);
                text += row.Bytes(in.key.elemento, pavimento ? std::optional(in.key.pavimento) : std::nullopt);
                continue;
            }
            const Candidate& c = *out.design;
            const Arrangement& a = c.arrangement;
            // The section with the chosen bars, used for the area, the ratio and the detailing
            // notes.
            const MemberInput designed = WithBars(*in.member, a);
            const column::ColumnInput& section = designed.section;
            const double Ac = section.hx * section.hy;
            const std::string stirrup =
                "φ" + numbers::SignificantText(c.steel.stirrup, sep) + " c/ " + numbers::SignificantText(c.steel.spacing, sep);
            row.Text(3, ArrangementText(a, sep));
            row.Number(4, a.fi);
            row.Number(5, a.nx);
            row.Number(6, a.ny);
            row.Number(7, a.dl);
            row.Number(8, c.steel.As);
            // As a percentage of the gross area: As 8 cm² on a 20 × 40 section (800 cm²) gives 1.
            row.Number(9, 100 * c.steel.As / Ac);
            row.Text(10, stirrup);
            // Grampos is the tie count followed by the stirrup's text, empty when there are no
            // ties.
            row.Text(11, c.steel.ties > 0 ? std::to_string(c.steel.ties) + " " + stirrup : "");
            if (out.choice.lap) {
                row.Number(12, out.choice.lap->l0);
            }
            const double kg = static_cast<double>(out.choice.grams) / 1000;
            row.Number(kAco, kg);
            row.Number(14, c.steel.kgPerMetre);
            // Steel over this storey's own concrete, computed as in TotalsOf.
            row.Number(kKgPerM3, kg / (Ac * in.height / 1e6));
            if (const std::optional<Governing>& g = out.trial->governing) {
                // The combination's name is taken from the input as it stands.
                row.Raw(17, in.combinations[g->combination].name);
                row.Text(18, std::string(SectionColumnText(g->section)));
                row.Number(19, report::FactorAsWritten(g->factor));
            }
            row.Text(kResultado, "satisfatória");
            const std::vector<column::DetailingNote> notes =
                column::DetailingNotes(column::ColumnSection(section), out.largestNSd, sep, true);
            // Any detailing note that breaks a prescription makes the whole row "não atende".
            row.Text(21, column::BreaksAPrescription(notes) ? "não atende" : "atende");
            row.Text(22, NotesField(notes));
            row.Text(23, out.governs);
            text += row.Bytes(in.key.elemento, pavimento ? std::optional(in.key.pavimento) : std::nullopt);
        }
    }
    // A row per line with its steel, and one for the building.
    for (const ColumnLine& line : s.lines) {
        const BuildingTotals totals = TotalsOf(s, &line);
        ScheduleRow row(d);
        row.Number(kAco, totals.steel);
        // A line with no designed storey has no concrete, so its kg/m3 field stays empty rather
        // than dividing by zero.
        if (totals.concrete > 0) {
            row.Number(kKgPerM3, totals.steel / totals.concrete);
        }
        row.Text(kNotas, "total da linha");
        text += row.Bytes(line.name, noStorey);
    }
    const BuildingTotals totals = TotalsOf(s);
    ScheduleRow row(d);
    row.Number(kAco, totals.steel);
    if (totals.concrete > 0) {
        row.Number(kKgPerM3, totals.steel / totals.concrete);
    }
    row.Text(kNotas, "total do edifício");
    // The building row has an empty element field.
    text += row.Bytes("", noStorey);
    return text;
}

}  // namespace sarvo::lance
