#pragma once

#include <optional>
#include <string>

// What the calculation run needs of the main window: the texts of its ten boxes and
// a message box. The window implements it; tests and tools may stand in for it.

namespace sarvo {

enum class TextBox {
    txtbw, txth, txtdl, txtDtx, txtfckMPa, txtfykMPa, txtGmc, txtGms, txtAs1, txtAs2,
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
