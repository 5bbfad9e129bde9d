/*
 * Gathers an element's rows into one summary record as they arrive and writes the records as a
 * CSV. Add keeps, per element, the first refused row, the first read member, the first checked
 * row's section and the first differing section. It also folds the checked rows into the largest
 * NSd, an all-rows adequacy and the weakest combination. SetUndesigned later replaces the verdict
 * and drops the bars. Bytes then picks one verdict per element by priority and writes the
 * section's columns as far as they are known.
 */
#include "programs/lance/batch/batch_summary.h"

#include <algorithm>
#include <string_view>

#include "platform/column/column_model.h"
#include "platform/column/detailing_notes.h"
#include "platform/nbr6118/column_design.h"
#include "platform/numbers/number_text.h"
#include "platform/report/report_text.h"
#include "programs/lance/lance_evaluation.h"

namespace sarvo::lance {

namespace {

std::string_view SectionColumnText(std::optional<SectionKind> kind) {
    return kind ? SectionName(kind) : std::string_view("Envoltória mínima");
}

}  // namespace

void ElementSummaries::Add(std::size_t line, ElementKey key, const RowOutcome& row) {
    // The new index is elements_.size() before the push, so elements_ keeps the order in which
    // keys first appear.
    auto [found, added] = index_.try_emplace(std::move(key), elements_.size());
    if (added) {
        Element element;
        element.key = found->first;
        elements_.push_back(std::move(element));
    }
    Element& e = elements_[found->second];
    if (row.refusal && !e.refused) {
        e.refused = {line, *row.refusal};
    }
    if (row.member && !e.read) {
        e.read = row.member;
    }
    // Only checked rows feed the section, the force, the adequacy and the weakest combination; a
    // checked row is taken to carry its member.
    if (!row.checked) {
        return;
    }
    const CheckedRow& c = *row.checked;
    const MemberInput& member = *row.member;
    if (!e.section) {
        e.section = {line, member};
    } else if (!e.differ && !(e.section->second == member)) {
        e.differ = {e.section->first, line};
    }
    e.largestNSd = std::max(e.largestNSd, c.NSd);
    e.adequate = e.adequate && c.adequate;
    // A lower factor is weaker; on a tie the earlier row's combination stays.
    if (c.weakest && (!e.weakest || c.weakest->factor < e.weakest->factor)) {
        e.weakest = c.weakest;
        e.weakestCombination = c.combination;
    }
}

void ElementSummaries::SetUndesigned(const ElementKey& key, std::string message) {
    const auto found = index_.find(key);
    if (found != index_.end()) {
        elements_[found->second].verdict = std::move(message);
        elements_[found->second].bars = false;
    }
}

bool ElementSummaries::AnyDiffer() const {
    return std::any_of(elements_.begin(), elements_.end(), [](const Element& e) { return e.differ.has_value(); });
}

std::string ElementSummaries::Bytes(const InputFile& input) const {
    const Dialect& d = input.dialect;
    const std::string delimiter(1, d.delimiter);
    const bool pavimento = input.columns.pavimento.has_value();
    std::string text = input.header.raw.starts_with(kUtf8Mark) ? "\xEF\xBB\xBF" : "";
    text += "Elemento" + (pavimento ? delimiter + "Pavimento" : "");
    for (const std::string_view name : {"hx (cm)", "hy (cm)", "fck (MPa)", "fi (mm)", "nx", "ny", "As (cm2)",
                                        "rho (%)", "gaman", "Combinacao", "Secao", "FS", "Resultado", "Prescricoes",
                                        "Observacoes"}) {
        text += delimiter + QuotedField(name, d.delimiter);
    }
    text += "\r\n";
    auto field = [&](const std::string& value) { return delimiter + QuotedField(value, d.delimiter); };
    auto number = [&](double value) { return field(numbers::SignificantText(value, d.outputSeparator)); };
    for (const Element& e : elements_) {
        text += QuotedField(e.key.elemento, d.delimiter) + (pavimento ? field(e.key.pavimento) : "");
        std::string verdict;
        if (e.verdict) {
            verdict = *e.verdict;
        } else if (e.refused) {
            verdict = "Linha " + std::to_string(e.refused->first) + " recusada: " + e.refused->second;
        } else if (e.differ) {
            verdict = "Elemento com seções diferentes nas linhas " + std::to_string(e.differ->first) + " e " +
                      std::to_string(e.differ->second) + ".";
        } else {
            verdict = e.adequate ? "satisfatória" : "não satisfatória";
        }
        const MemberInput* member = e.section ? &e.section->second : e.read ? &*e.read : nullptr;
        if (member == nullptr) {
            // With no member, 12 delimiters leave hx through FS empty, then Resultado, then empty
            // Prescricoes and Observacoes, matching the 16 header columns after Elemento.
            text += std::string(12, d.delimiter) + field(Encoded(verdict, d)) + std::string(2, d.delimiter) + "\r\n";
            continue;
        }
        const column::ColumnInput& in = member->section;
        text += number(in.hx) + number(in.hy) + number(in.fck);
        if (!e.bars) {
            // Without bars, fi through rho and Combinacao through FS stay empty; the section still
            // gives γn.
            text += std::string(5, d.delimiter) + number(nbr6118::GammaN(std::min(in.hx, in.hy))) +
                    std::string(3, d.delimiter) + field(Encoded(verdict, d)) + std::string(2, d.delimiter) + "\r\n";
            continue;
        }
        const column::ColumnSection section(in);
        const double As = section.values().As;
        text += number(in.fi) + number(in.nx) + number(in.ny);
        // rho is the steel over the gross area: As = 8.04 on 20 × 40 gives 100 · 8.04 / 800 ≈
        // 1.005.
        text += number(As) + number(100 * As / (in.hx * in.hy));
        text += number(nbr6118::GammaN(std::min(in.hx, in.hy)));
        if (e.weakest) {
            text += field(e.weakestCombination) + field(Encoded(std::string(SectionColumnText(e.weakest->section)), d));
            text += number(report::FactorAsWritten(e.weakest->factor));
        } else {
            // No checked row gave a weakest combination, so Combinacao, Secao and FS are left
            // empty.
            text += std::string(3, d.delimiter);
        }
        text += field(Encoded(verdict, d));
        // Prescriptions are checked under the largest NSd among the element's checked rows.
        const std::vector<column::DetailingNote> notes = column::DetailingNotes(section, e.largestNSd, d.outputSeparator, true);
        text += field(Encoded(column::BreaksAPrescription(notes) ? "não atende" : "atende", d));
        text += field(Encoded(NotesField(notes), d)) + "\r\n";
    }
    return text;
}

}  // namespace sarvo::lance
