#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "window/run_window.h"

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
    std::map<TextBox, std::string> texts{
        {TextBox::txtfckMPa, "20"}, {TextBox::txtfykMPa, "500"}, {TextBox::txtGmc, "1.4"},
        {TextBox::txtGms, "1.15"},  {TextBox::txtbw, "20"},      {TextBox::txth, "40"},
        {TextBox::txtdl, "5"},      {TextBox::txtDtx, "0.1"},    {TextBox::txtAs1, "2.5"},
        {TextBox::txtAs2, "2.5"},
    };
    std::vector<ShownMessage> messages;

    std::string ReadFieldText(TextBox box) override { return texts.at(box); }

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
