#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <type_traits>

// What a calculation run needs of the main window: the texts of its boxes and
// a message box. The window implements it; tests and tools may stand in for it.

namespace sarvo::window {

enum class MessageIcon { None, Information, Warning, Critical };

// What a long work and the window that waits for it share: how far the work has gone,
// in percent, and whether the user asked it to stop.
struct WorkProgress {
    std::atomic<int> percent{0};
    std::atomic<bool> cancelled{false};
};

// The room a picture box offers, in pixels at 96 dots per inch; nothing known: zero.
struct PictureRoom {
    double width = 0;
    double height = 0;
};

class RunWindow {
public:
    virtual ~RunWindow() = default;

    // The room the picture box offers as it stands: a picture drawn to it fills it at the
    // window's own scale. Stand-ins have no box: nothing known.
    virtual PictureRoom PictureRoomGiven() const { return {}; }

    // The current text of the box at `input` in the window description's inputs (its
    // tab order), exactly as typed, in UTF-8; a choice box's chosen text.
    virtual std::string ReadFieldText(int input) = 0;

    // A program's box by its own name: an enum whose values are the boxes' places.
    template <typename Box>
        requires std::is_enum_v<Box>
    std::string ReadFieldText(Box box) {
        return ReadFieldText(static_cast<int>(box));
    }

    // Replaces the text of the box at `input` as if the user typed it: the box's undo
    // (Ctrl+Z) brings back the text it had, and the window follows it as it follows typing.
    virtual void TypeFieldText(int input, const std::string& text) = 0;

    // Replaces the texts of several boxes as one step typed: the window follows them once,
    // all typed (never one box typed and the next not yet), and Ctrl+Z in any of them,
    // while none was changed since, brings back the texts all had. Stand-ins type each.
    virtual void TypeFieldTexts(std::span<const std::pair<int, std::string>> typed) {
        for (const auto& [input, text] : typed) {
            TypeFieldText(input, text);
        }
    }

    // A modal box with OK alone; returns when dismissed. A line feed starts a new
    // line. Without a title the box carries the application title.
    virtual void ShowMessage(const std::string& text, MessageIcon icon,
                             const std::optional<std::string>& title = std::nullopt) = 0;

    // Runs `work`, which may take seconds, and keeps the window alive meanwhile: off the
    // window's thread, with a box that says `text`, shows how far the work has gone and
    // offers "Cancelar" once it has taken a moment. Returns false where the user
    // cancelled (the work saw it in `cancelled` and stopped early). Stand-ins for the
    // window run it on the spot.
    virtual bool RunLongWork(const std::string& text, const std::function<void(WorkProgress&)>& work) {
        (void)text;
        WorkProgress progress;
        work(progress);
        return !progress.cancelled;
    }

    // What a program keeps from one of the window's commands to the next (Sarvo Lance's
    // memo of the combinations already checked): made at its first use, the window's own,
    // gone with it.
    template <typename State>
    State& ProgramState() {
        auto* held = std::any_cast<std::shared_ptr<State>>(&state_);
        if (held == nullptr) {
            state_ = std::make_shared<State>();
            held = std::any_cast<std::shared_ptr<State>>(&state_);
        }
        return **held;
    }

private:
    std::any state_;
};

}  // namespace sarvo::window
