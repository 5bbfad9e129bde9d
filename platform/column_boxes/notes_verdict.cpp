/*
 * Builds the verdict box's text from the detailing notes: a count line, singular for one note and
 * plural for more, left out when there are none, then a line when any note breaks a prescription.
 */
#include "platform/column_boxes/notes_verdict.h"

namespace sarvo::column {

std::string NotesVerdictLines(const std::vector<DetailingNote>& notes) {
    std::string text;
    if (notes.size() == 1) {
        text += "Há 1 observação de detalhamento no relatório.\n";
    } else if (notes.size() > 1) {
        text += "Há " + std::to_string(notes.size()) + " observações de detalhamento no relatório.\n";
    }
    if (BreaksAPrescription(notes)) {
        text += "O pilar não atende às prescrições da norma: veja as observações.\n";
    }
    return text;
}

}  // namespace sarvo::column
