#pragma once

#include <string>
#include <vector>

#include "platform/column/detailing_notes.h"

// The detailing notes as the verdict box of a column program tells of them.

namespace sarvo::column {

// "Há 2 observações de detalhamento no relatório.\n", then "O pilar não atende às
// prescrições da norma: veja as observações.\n" where a prescription is broken; nothing
// where there is no note.
std::string NotesVerdictLines(const std::vector<DetailingNote>& notes);

}  // namespace sarvo::column
