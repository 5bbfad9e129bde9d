#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "renderers/win/user_locale.h"
#include "platform/window/run_window.h"
#include "platform/window/window_description.h"

namespace sarvo::win {

// A program's only window, rendered from its description with the platform's own
// controls: the frame with the labelled boxes, the picture and the menu bar. It is
// what the calculation run reads its texts from and shows its messages over. Places
// follow the window's DPI (per-monitor aware).
class ProgramWindow : public window::RunWindow {
public:
    // Shows a message box and returns when it is dismissed. The default is the
    // family's (ShowFamilyMessage); tests answer it instead.
    using MessagePresenter =
        std::function<void(HWND owner, const std::wstring& text, const std::wstring& title, UINT type)>;

    // `decimalSeparator` is the user's, in UTF-8: the start-up texts show it, and the
    // run reads and writes numbers with it. The window is created hidden.
    ProgramWindow(HINSTANCE instance, const window::WindowDescription& description,
                  std::string decimalSeparator = UserDecimalSeparator());
    ~ProgramWindow() override;
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    // Shows the window with the focus in the first box.
    void Show(int showCommand);

    // Closing the window (Sair, the close box) ends the program's message loop.
    void EndProgramWhenClosed() { endsProgram_ = true; }

    HWND Handle() const { return window_; }

    // A control by its design name ("txtfckMPa", "Label5", "Frame1", "Picture1").
    HWND Control(std::string_view name) const;

    // The drawing the picture box shows.
    const drawing::Drawing& Picture() const { return picture_; }

    using window::RunWindow::ReadFieldText;
    std::string ReadFieldText(int input) override;
    void TypeFieldText(int input, const std::string& text) override;
    void TypeFieldTexts(std::span<const std::pair<int, std::string>> typed) override;
    window::PictureRoom PictureRoomGiven() const override;
    void ShowMessage(const std::string& text, window::MessageIcon icon,
                     const std::optional<std::string>& title = std::nullopt) override;
    bool RunLongWork(const std::string& text, const std::function<void(window::WorkProgress&)>& work) override;

    void SetMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR kind,
                                    DWORD_PTR self);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND AddControl(std::string_view name, const wchar_t* windowClass, std::string_view text, DWORD style,
                    DWORD exStyle = 0);
    void CreateControls();
    HWND CreateBox(const window::InputDesign& input);
    bool EnterRunsIn(HWND focus) const;
    void CreateMenuBar();
    void AddMenuItems(HMENU menu, std::span<const window::MenuDesign> items);
    void AddTooltip(HWND control, std::string_view text);
    void Layout(UINT dpi);
    // The window's outer size at start-up, at `dpi`.
    SIZE DesignedSize(UINT dpi) const;
    // A window that grows: its frame, boxes of many lines and picture take the room the
    // client area has beyond its designed size.
    void Grow();
    void OnMenuCommand(window::MenuCommand command);
    void Redraw();
    // Brings back the boxes typed with `box` as one step, while none was changed since.
    bool UndoTypedTogether(HWND box);

    const window::WindowDescription& description_;
    HINSTANCE instance_;
    std::string decimalSeparator_;
    HWND window_ = nullptr;
    HWND tooltip_ = nullptr;
    HWND focus_ = nullptr;  // where the focus goes back to when the window is activated
    HFONT inputFont_ = nullptr;
    HFONT frameFont_ = nullptr;
    std::map<std::string_view, HWND> controls_;
    std::vector<HWND> boxes_;  // in the order of the description's inputs
    std::vector<window::MenuCommand> menuCommands_;  // by menu item id, from kFirstMenuId
    std::vector<std::wstring> tooltipTexts_;
    drawing::Drawing picture_;
    MessagePresenter presenter_;
    bool endsProgram_ = false;
    // While several boxes are typed as one step, the picture waits for the last.
    bool typing_ = false;
    // The boxes last typed as one step: each with the text it had and the text typed.
    struct TypedBox {
        HWND box;
        std::wstring before;
        std::wstring typed;
    };
    std::vector<TypedBox> typedTogether_;
};

// Runs the message loop until the window that ends the program closes; Tab walks the
// boxes through IsDialogMessage. Returns the exit status.
int RunMessageLoop(HWND window);

}  // namespace sarvo::win
