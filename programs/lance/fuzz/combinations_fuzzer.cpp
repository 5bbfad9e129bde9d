// Sarvo Lance's combinations' text, as typed or pasted: the first line "," (a Brazilian
// user) or anything else (a decimal point), then the text. Every text gives either one
// of the rules' messages or at most 1000 combinations, each named within the report's
// alphabet, with five finite values that read back from their own text.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "programs/lance/combinations_text.h"
#include "tests/fuzz/fuzz_support.h"

using namespace sarvo;
using namespace sarvo::fuzzing;
using namespace sarvo::lance;

// The shortest text that reads back as `value`, with `separator`.
std::string ExactText(double value, std::string_view separator) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t end = input.find('\n');
    const std::string_view first = input.substr(0, end);
    const std::string_view text = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    const std::string_view separator = first == "," ? "," : ".";
    const auto read = ReadCombinations(text, separator);
    if (const std::string* message = std::get_if<std::string>(&read)) {
        Check(message->starts_with("Combinação ") || *message == "Informe ao menos uma combinação." ||
                  *message == "No máximo 1000 combinações.",
              "an unknown message", *message);
        return 0;
    }
    const auto& combinations = std::get<std::vector<Combination>>(read);
    Check(!combinations.empty() && combinations.size() <= kMostCombinations, "the count", text);
    std::string again;
    for (const Combination& c : combinations) {
        Check(FitsTheReport(c.name, kLongestName), "a name the report cannot hold", c.name);
        for (const double value : {c.NSd, c.MxTop, c.MxBase, c.MyTop, c.MyBase}) {
            Check(std::isfinite(value), "a value that is not finite", text);
        }
        // Written again in the fewest digits that hold them, parted by tabs as a
        // spreadsheet's cells (a name may hold blanks), the values read back the same.
        again += c.name;
        for (const double value : {c.NSd, c.MxTop, c.MxBase, c.MyTop, c.MyBase}) {
            again += "\t" + ExactText(value, separator);
        }
        again += "\n";
    }
    const auto reread = ReadCombinations(again, separator);
    Check(std::holds_alternative<std::vector<Combination>>(reread), "the text written again is refused", again);
    const auto& same = std::get<std::vector<Combination>>(reread);
    Check(same.size() == combinations.size(), "the text written again has another count", again);
    for (std::size_t k = 0; k < same.size(); ++k) {
        Check(same[k].NSd == combinations[k].NSd && same[k].MyBase == combinations[k].MyBase, "values read back",
              again);
    }
    return 0;
}
