#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "programs/sarvo/sarvo_window.h"
#include "platform/window/run_window.h"

namespace sarvo::testing {

struct ShownMessage {
    std::string text;
    MessageIcon icon;
    std::optional<std::string> title;
};

// Stands in for the main window: ten boxes with the start-up texts, and a record of
// every message box instead of showing it.
class FakeWindow : public RunWindow {
public:
    std::map<design::SarvoBox, std::string> texts{
        {design::SarvoBox::txtfckMPa, "20"}, {design::SarvoBox::txtfykMPa, "500"}, {design::SarvoBox::txtGmc, "1.4"},
        {design::SarvoBox::txtGms, "1.15"},  {design::SarvoBox::txtbw, "20"},      {design::SarvoBox::txth, "40"},
        {design::SarvoBox::txtdl, "5"},      {design::SarvoBox::txtDtx, "0.1"},    {design::SarvoBox::txtAs1, "2.5"},
        {design::SarvoBox::txtAs2, "2.5"},
    };
    std::vector<ShownMessage> messages;

    using RunWindow::ReadFieldText;
    std::string ReadFieldText(int input) override { return texts.at(static_cast<design::SarvoBox>(input)); }

    void ShowMessage(const std::string& text, MessageIcon icon,
                     const std::optional<std::string>& title) override {
        messages.push_back({text, icon, title});
    }

    // The start-up texts written with a comma, as a user of such a locale types them.
    void UseCommas() {
        for (auto& [box, text] : texts) {
            for (char& c : text) {
                if (c == '.') {
                    c = ',';
                }
            }
        }
    }
};

}  // namespace sarvo::testing
