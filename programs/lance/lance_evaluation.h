#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/column/detailing_notes.h"
#include "platform/window/message_texts.h"
#include "programs/lance/member_check.h"
#include "programs/lance/lance_window.h"

// Sarvo Lance's evaluation of its fifteen boxes: the rules box by box, and when none is
// broken the member's check under every combination and the detailing notes.

namespace sarvo::lance {

using BoxTexts = std::array<std::string, kBoxCount>;

inline constexpr std::size_t kLongestElement = 40;

using window::kOutOfRangeText;

struct Evaluation {
    std::optional<std::string> brokenRule;  // the message of the first rule broken
    MemberInput member;
    std::string element;
    std::vector<Combination> combinations;  // as typed
    std::optional<column::ColumnSection> section;
    MemberCheck check;
    // With the least As of the combinations' largest NSd (times γn), the user's separator.
    std::vector<column::DetailingNote> notes;
};

// Reads the boxes with the user's decimal separator (UTF-8) and the family's strict
// reading, checks the rules box by box, and when none is broken checks the member.
// Writes nothing.
// With `memo`, the combinations it holds are not checked again.
void Evaluate(const BoxTexts& texts, std::string_view decimalSeparator, Evaluation& evaluation,
              CombinationMemo* memo = nullptr);

// The section's ten boxes, the two lengths and the method, read and checked in tab
// order; the first rule broken, or none.
std::optional<std::string> ReadMemberBoxes(const BoxTexts& texts, std::string_view decimalSeparator,
                                           MemberInput& member);

// The member's check under combinations read elsewhere (the boxes, or a batch's row).
void EvaluateMember(const MemberInput& member, std::vector<Combination> combinations,
                    std::string_view decimalSeparator, Evaluation& evaluation, CombinationMemo* memo = nullptr);

// The element's name and the combinations, read and checked: the first rule broken, or
// none.
std::optional<std::string> ReadElementAndCombinations(const BoxTexts& texts, std::string_view decimalSeparator,
                                                      std::string& element, std::vector<Combination>& combinations);

// "Mais desfavorável: ELU3, envoltória mínima, FS = 1,006." of a check with a governing case.
std::string GoverningLine(const MemberCheck& check, std::string_view decimalSeparator);

// The names of a section as the report and the picture give them.
std::string_view SectionName(std::optional<SectionKind> kind);

}  // namespace sarvo::lance
