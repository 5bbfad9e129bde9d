#pragma once

#include <optional>
#include <string>

// What a calculation run needs of the main window: the texts of its boxes and
// a message box. The window implements it; tests and tools may stand in for it.

namespace sarvo {

// The family's boxes by their names: Sarvo's ten, the two more of Sarvo Diagrama, which
// shares nine of them, and Sarvo Pilar's column, its moments and its envelope.
enum class TextBox {
    txtbw, txth, txtdl, txtDtx, txtfckMPa, txtfykMPa, txtGmc, txtGms, txtAs1, txtAs2, txtNSd, txtMSd,
    txthx, txthy, txtfi, txtnx, txtny, txtMxSd, txtMySd, txtMxmin, txtMymin,
};

enum class MessageIcon { None, Information, Warning, Critical };

class RunWindow {
public:
    virtual ~RunWindow() = default;

    // The current text of one box, exactly as typed, in UTF-8.
    virtual std::string ReadFieldText(TextBox box) = 0;

    // A modal box with OK alone; returns when dismissed. A line feed starts a new
    // line. Without a title the box carries the application title.
    virtual void ShowMessage(const std::string& text, MessageIcon icon,
                             const std::optional<std::string>& title = std::nullopt) = 0;
};

}  // namespace sarvo
