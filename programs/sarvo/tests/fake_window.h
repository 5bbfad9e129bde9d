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
    window::MessageIcon icon;
    std::optional<std::string> title;
};

// Stands in for the main window: ten boxes with the start-up texts, and a record of
// every message box instead of showing it.
class FakeWindow : public window::RunWindow {
public:
    std::map<resistance::frmIO::SarvoBox, std::string> texts{
        {resistance::frmIO::SarvoBox::txtfckMPa, "20"}, {resistance::frmIO::SarvoBox::txtfykMPa, "500"}, {resistance::frmIO::SarvoBox::txtGmc, "1.4"},
        {resistance::frmIO::SarvoBox::txtGms, "1.15"},  {resistance::frmIO::SarvoBox::txtbw, "20"},      {resistance::frmIO::SarvoBox::txth, "40"},
        {resistance::frmIO::SarvoBox::txtdl, "5"},      {resistance::frmIO::SarvoBox::txtDtx, "0.1"},    {resistance::frmIO::SarvoBox::txtAs1, "2.5"},
        {resistance::frmIO::SarvoBox::txtAs2, "2.5"},
    };
    std::vector<ShownMessage> messages;

    using window::RunWindow::ReadFieldText;
    std::string ReadFieldText(int input) override { return texts.at(static_cast<resistance::frmIO::SarvoBox>(input)); }
    void TypeFieldText(int input, const std::string& text) override { texts[static_cast<resistance::frmIO::SarvoBox>(input)] = text; }

    void ShowMessage(const std::string& text, window::MessageIcon icon,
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
