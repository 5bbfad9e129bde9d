/*
 * Builds and runs the program's main window from a WindowDescription: a menu bar, a group frame
 * with labelled input boxes, and a picture box, all designed in twips and placed in pixels at the
 * window's DPI. The constructor registers the classes and creates the window; WindowProc stores
 * `this` in the window's user data on WM_NCCREATE. It then builds the menu and the controls, draws
 * the first picture, lays everything out and centres the window. Menu commands and controls are
 * told apart by their id ranges. Box edits, typed fills and grouped undos each end in Redraw when
 * the picture follows the boxes, and `typing_` holds back the per-box redraws while several boxes
 * are filled. RunMessageLoop passes keys through IsDialogMessage, so Tab, Enter and Escape act as
 * in a dialog.
 */
#include "renderers/win/program_window.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "renderers/win/long_work.h"
#include "renderers/win/message_box.h"
#include "renderers/win/picture_box.h"
#include "renderers/win/resource.h"
#include "renderers/win/text_encoding.h"
#include "platform/window/window_growth.h"

namespace sarvo::win {

namespace {

// An item's id less this is its index in menuCommands_: id 103 runs the fourth command.
constexpr UINT kFirstMenuId = 100;
// Controls are numbered from here, clear of the menu items and of IDOK and IDCANCEL,
// which IsDialogMessage sends for Enter and Escape.
constexpr UINT kFirstControlId = 1000;

// Sizable, with a minimise button, and a maximise button where the window grows.
// Children are not clipped out of its painting: the frame, a group box, paints only its
// border and caption.
DWORD WindowStyle(const window::WindowDescription& description) {
    return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX |
           (description.grows ? WS_MAXIMIZEBOX : 0);
}

// 1440 twips to the inch: 2880 twips at 144 DPI are 288 pixels.
int Pixels(int twips, UINT dpi) { return MulDiv(twips, static_cast<int>(dpi), 1440); }

HFONT CreateDesignFont(const window::FontDesign& font, UINT dpi, BYTE pitchAndFamily, int width = 0) {
    // Points to pixels at the window's DPI, rounded as the platform rounds them.
    const int height = -MulDiv(static_cast<int>(font.points * 100), static_cast<int>(dpi), 7200);
    const std::wstring face = Utf8ToWide(font.face);
    return CreateFontW(height, width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, pitchAndFamily, face.c_str());
}

// The face the system really draws a font with.
std::wstring ActualFace(HFONT font) {
    // The font is selected into a screen DC to learn which face GDI matched, because creating a
    // font succeeds even when the face asked for is missing.
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return face;
}

// The boxes' and labels' face. The labels are as wide as their captions in the
// design's face, whose characters advance 0.55 em; where the system lacks it and
// stands in another monospaced face, that one is narrowed to the same advance so no
// caption is cut.
HFONT CreateInputFont(UINT dpi) {
    HFONT font = CreateDesignFont(window::kInputFont, dpi, FIXED_PITCH | FF_MODERN);
    // The system's face and the design's face are compared without regard to case.
    if (_wcsicmp(ActualFace(font).c_str(), Utf8ToWide(window::kInputFont.face).c_str()) == 0) {
        return font;
    }
    DeleteObject(font);
    constexpr int kDesignAdvancePercent = 55;
    // The width is forced to 55% of the em. A 10-point font at 96 DPI has an em of 13 pixels and
    // gets a width of 7.
    const int em = MulDiv(static_cast<int>(window::kInputFont.points * 100), static_cast<int>(dpi), 7200);
    return CreateDesignFont(window::kInputFont, dpi, FIXED_PITCH | FF_MODERN, MulDiv(em, kDesignAdvancePercent, 100));
}

// Edit boxes part lines with \r\n; dropping every \r leaves \n alone between lines.
std::string WithoutCr(std::string text) {
    std::erase(text, '\r');
    return text;
}

// The text on the clipboard, or nothing where it holds none.
std::optional<std::wstring> ClipboardText(HWND owner) {
    // The format is checked before the clipboard is opened, and a failure to open also gives
    // nothing.
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) {
        return std::nullopt;
    }
    std::optional<std::wstring> text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        // The locked text is copied before unlocking. Once opened, the clipboard is closed on
        // every path.
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = std::wstring(chars);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

std::wstring BoxText(HWND box) {
    // One extra character for the terminator, then trimmed to the count GetWindowTextW reports,
    // which may be less than the length first asked.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

// Every box passes through here. A box of many lines (`kind`) wants every key, Tab too,
// from IsDialogMessage; Tab is left to the dialog manager here, so that it leaves the box
// (a pasted tab stays in the text). A paste that would leave more text than the
// description's limits is refused with a message.
LRESULT CALLBACK ProgramWindow::BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR kind,
                                        DWORD_PTR self) {
    // `kind` is the subclass id given to SetWindowSubclass, which is the box's InputKind, and
    // `self` is the ProgramWindow.
    const bool manyLines = kind == static_cast<UINT_PTR>(window::InputKind::Lines);
    if (message == WM_GETDLGCODE && manyLines) {
        // The edit control's own answer is taken first, and only its claim on Tab is cleared. For
        // every other key a many-line box keeps all its keys, so Enter still makes a new line.
        LRESULT code = DefSubclassProc(box, message, wParam, lParam);
        const auto* asked = reinterpret_cast<const MSG*>(lParam);
        if (asked != nullptr && (asked->message == WM_KEYDOWN || asked->message == WM_CHAR) &&
            asked->wParam == VK_TAB) {
            code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
        }
        return code;
    }
    if (message == WM_PASTE) {
        // A paste is judged on the text it would leave: the box's text with the selection replaced
        // by the clipboard text.
        const std::optional<std::wstring> pasted = ClipboardText(box);
        if (!pasted) {
            // Nothing to paste: the message is swallowed and the box stays as it was.
            return 0;
        }
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        std::wstring after = BoxText(box);
        // The start is clamped to the text's length. With text "abc", selection 1 to 2 and "XY"
        // pasted, the text judged is "aXYc".
        after.replace(std::min<std::size_t>(start, after.size()), end - std::min(start, end), *pasted);
        auto* window = reinterpret_cast<ProgramWindow*>(self);
        // wchar_t is 16 bits on Windows, so the same code units are read as UTF-16 for the check.
        const std::u16string_view utf16(reinterpret_cast<const char16_t*>(after.data()), after.size());
        // An accepted paste falls through to DefSubclassProc, which does the paste itself.
        if (const auto refused = window::BoxLimitMessage(utf16, window->description_.boxLimits, manyLines)) {
            window->ShowMessage(*refused, window::MessageIcon::Warning);
            return 0;
        }
    }
    // Ctrl+Z reaches an edit box as the character 0x1A; its menu's Undo as WM_UNDO.
    const bool undo = message == WM_UNDO || message == EM_UNDO || (message == WM_CHAR && wParam == 0x1A);
    // Only when this box was in the last TypeFieldTexts set, and every box of that set still holds
    // what was typed, are they all restored together. Otherwise the box does its own undo.
    if (undo && reinterpret_cast<ProgramWindow*>(self)->UndoTypedTogether(box)) {
        return TRUE;
    }
    if (message == WM_NCDESTROY) {
        // The subclass is removed as the box goes, with the same procedure and id it was set with.
        RemoveWindowSubclass(box, &ProgramWindow::BoxProc, kind);
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

namespace {

// Sets the cursor at once, without waiting for the mouse to move.
void ShowWaitCursor(bool wait) { SetCursor(LoadCursorW(nullptr, wait ? IDC_WAIT : IDC_ARROW)); }

void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = procedure;
    wc.hInstance = instance;
    wc.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_SARVO), IMAGE_ICON,
                                             GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    wc.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_SARVO), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour plus one names that colour as a class brush. The window stands on the menu
    // colour, which WM_CTLCOLORSTATIC matches for the frame and the labels.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_MENU + 1);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);  // a second registration fails harmlessly
}

}  // namespace

// presenter_ shows every message, and here it is ShowFamilyMessage.
ProgramWindow::ProgramWindow(HINSTANCE instance, const window::WindowDescription& description, std::string decimalSeparator)
    : description_(description),
      instance_(instance),
      decimalSeparator_(std::move(decimalSeparator)),
      presenter_(&ShowFamilyMessage) {
    // Common controls are loaded before any tooltip or box is created.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    const std::wstring windowClass = Utf8ToWide(description_.windowClass);
    RegisterWindowClass(instance_, windowClass.c_str(), &ProgramWindow::WindowProc);
    const std::wstring pictureClass = Utf8ToWide(description_.picture.windowClass);
    RegisterPictureBoxClass(instance_, pictureClass.c_str());

    const std::wstring caption = Utf8ToWide(description_.caption);
    // `this` goes in as the creation parameter, and WindowProc sets window_ from it on
    // WM_NCCREATE, so window_ is known before CreateWindowExW returns. The default size is
    // replaced by Layout.
    window_ = CreateWindowExW(0, windowClass.c_str(), caption.c_str(), WindowStyle(description_), CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance_, this);
    // Order matters. The menu comes before Layout, since DesignedSize counts a menu bar. The
    // controls come before Redraw and Layout, which find them by name.
    CreateMenuBar();
    CreateControls();
    Redraw();
    Layout(GetDpiForWindow(window_));

    // Centred on the work area of its monitor.
    RECT frame;
    GetWindowRect(window_, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // Centres the frame in rcWork, the monitor less the taskbar. An 800-pixel frame on a
    // 1920-pixel work area starting at 0 goes to x 560.
    SetWindowPos(window_, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The first box gets the focus when Show runs, and again on each reactivation until the user
    // moves it. The description is taken to have at least one input here.
    focus_ = boxes_.front();
}

ProgramWindow::~ProgramWindow() {
    // endsProgram_ is cleared first, so the WM_DESTROY this sends posts no quit. A window closed
    // by the user or by Exit still ends the program.
    if (window_ != nullptr) {
        endsProgram_ = false;
        DestroyWindow(window_);
    }
    // The fonts are deleted only after the window, and the controls that use them, are gone.
    DeleteObject(inputFont_);
    DeleteObject(frameFont_);
}

void ProgramWindow::Show(int showCommand) {
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    SetForegroundWindow(window_);
    SetFocus(focus_);
}

HWND ProgramWindow::Control(std::string_view name) const {
    const auto found = controls_.find(name);
    // A name that was never added gives nullptr.
    return found == controls_.end() ? nullptr : found->second;
}

HWND ProgramWindow::AddControl(std::string_view name, const wchar_t* windowClass, std::string_view text, DWORD style,
                       DWORD exStyle) {
    const std::wstring wide = Utf8ToWide(text);
    // Ids follow creation order from 1000: the group box is 1000, the first label 1001 and its box
    // 1002.
    const auto id = static_cast<UINT_PTR>(kFirstControlId + controls_.size());
    // Created at zero size; Layout places and sizes every control.
    HWND control = CreateWindowExW(exStyle, windowClass, wide.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                                   window_, reinterpret_cast<HMENU>(id), instance_, nullptr);
    // A name used twice replaces the earlier entry.
    controls_[name] = control;
    return control;
}

void ProgramWindow::CreateControls() {
    // One tooltip control serves every label, and every box when tooltipsOverBoxes is set;
    // AddTooltip adds each of them as a tool.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                               instance_, nullptr);
    // The group box comes first; the controls it frames are its siblings, placed from
    // its corner. Each label is created just before its box, so that screen readers
    // name the box by its label, and the boxes' creation order is the tab order.
    AddControl(description_.frame.name, WC_BUTTONW, description_.frame.caption, BS_GROUPBOX);
    for (const window::InputDesign& input : description_.inputs) {
        HWND label = AddControl(input.labelName, WC_STATICW, input.caption,
                                SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX | SS_NOTIFY);
        AddTooltip(label, input.tooltip);
        HWND box = CreateBox(input);
        if (description_.tooltipsOverBoxes) {
            AddTooltip(box, input.tooltip);
        }
        boxes_.push_back(box);
    }
    const std::wstring pictureClass = Utf8ToWide(description_.picture.windowClass);
    // The picture box's window text is its accessible name; Paint never draws it.
    AddControl(description_.picture.name, pictureClass.c_str(), description_.picture.accessibleName, 0);
}

HWND ProgramWindow::CreateBox(const window::InputDesign& input) {
    const std::string startup = window::StartupText(input, decimalSeparator_);
    switch (input.kind) {
    case window::InputKind::Lines: {
        // Many-line text is held with \n, so it is turned into \r\n for the edit control.
        HWND box = AddControl(input.boxName, WC_EDITW, WithCrLf(std::string_view(startup)),
                              WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL |
                                  ES_AUTOHSCROLL,
                              WS_EX_CLIENTEDGE);
        SendMessageW(box, EM_SETLIMITTEXT, description_.boxLimits.longestText, 0);  // 0: no limit
        // The input kind is the subclass id, which tells BoxProc whether the box has many lines
        // and is also the id used on removal.
        SetWindowSubclass(box, &ProgramWindow::BoxProc, static_cast<UINT_PTR>(input.kind),
                          reinterpret_cast<DWORD_PTR>(this));
        return box;
    }
    case window::InputKind::Choice: {
        // A drop-down list cannot be typed into, so it gets no BoxProc subclass and no length
        // limit.
        HWND box = AddControl(input.boxName, WC_COMBOBOXW, "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST);
        for (const std::string_view choice : input.choices) {
            SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf8ToWide(choice).c_str()));
        }
        const std::wstring chosen = Utf8ToWide(startup);
        // The start-up text is looked up exactly. When no choice matches, CB_FINDSTRINGEXACT gives
        // CB_ERR (-1), and CB_SETCURSEL with -1 leaves nothing chosen.
        SendMessageW(box, CB_SETCURSEL,
                     static_cast<WPARAM>(SendMessageW(box, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                      reinterpret_cast<LPARAM>(chosen.c_str()))),
                     0);
        return box;
    }
    case window::InputKind::Line:
    case window::InputKind::Text:
        break;
    }
    // Line boxes align their text right, and Text boxes align it left.
    const DWORD align = input.kind == window::InputKind::Line ? ES_RIGHT : ES_LEFT;
    HWND box = AddControl(input.boxName, WC_EDITW, startup, WS_TABSTOP | align | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE);
    SendMessageW(box, EM_SETLIMITTEXT, description_.boxLimits.longestLine, 0);  // 0: no limit
    SetWindowSubclass(box, &ProgramWindow::BoxProc, static_cast<UINT_PTR>(input.kind),
                      reinterpret_cast<DWORD_PTR>(this));
    return box;
}

void ProgramWindow::AddTooltip(HWND control, std::string_view text) {
    tooltipTexts_.push_back(Utf8ToWide(text));
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId the control's handle, and TTF_SUBCLASS lets the tooltip watch that
    // control's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = tooltipTexts_.back().data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void ProgramWindow::CreateMenuBar() {
    HMENU bar = CreateMenu();
    AddMenuItems(bar, description_.menuBar);
    SetMenu(window_, bar);
}

void ProgramWindow::AddMenuItems(HMENU menu, std::span<const window::MenuDesign> items) {
    for (const window::MenuDesign& item : items) {
        const std::wstring caption = Utf8ToWide(item.caption);
        // An item with sub-items becomes a drop-down and takes no command id; only the leaves get
        // ids.
        if (!item.items.empty()) {
            HMENU submenu = CreatePopupMenu();
            AddMenuItems(submenu, item.items);
            AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu), caption.c_str());
            continue;
        }
        // Ids are handed out depth-first across the whole bar, so menuCommands_[id - kFirstMenuId]
        // is that item's command.
        const auto id = static_cast<UINT_PTR>(kFirstMenuId + menuCommands_.size());
        menuCommands_.push_back(item.command);
        AppendMenuW(menu, MF_STRING, id, caption.c_str());
    }
}

// Rebuilds both fonts at this DPI and places every control from its design in twips. It runs at
// start-up and on every DPI change.
void ProgramWindow::Layout(UINT dpi) {
    DeleteObject(inputFont_);
    DeleteObject(frameFont_);
    inputFont_ = CreateInputFont(dpi);
    frameFont_ = CreateDesignFont(window::kFrameFont, dpi, VARIABLE_PITCH | FF_SWISS);

    // Rectangles are in twips from (left, top): the frame and the picture from the client corner,
    // and labels and boxes from the frame's corner.
    auto place = [dpi](HWND control, const window::TwipsRect& r, int left, int top) {
        SetWindowPos(control, nullptr, Pixels(left + r.left, dpi), Pixels(top + r.top, dpi), Pixels(r.width, dpi),
                     Pixels(r.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
    };
    const window::TwipsRect& frame = description_.frame.place;
    place(Control(description_.frame.name), frame, 0, 0);
    SendMessageW(Control(description_.frame.name), WM_SETFONT, reinterpret_cast<WPARAM>(frameFont_), FALSE);
    for (const window::InputDesign& input : description_.inputs) {
        // A choice box's height is its list's when dropped; closed, it is the font's.
        window::TwipsRect boxPlace = input.boxPlace;
        if (input.kind == window::InputKind::Choice) {
            // A 300-twip box with four choices is given 1800 twips: room for the open list's
            // choices, plus two.
            boxPlace.height *= static_cast<int>(input.choices.size()) + 2;
        }
        for (const auto& [name, rect] : {std::pair{input.labelName, input.labelPlace}, std::pair{input.boxName, boxPlace}}) {
            place(Control(name), rect, frame.left, frame.top);
            // FALSE asks for no redraw now, because the whole window is invalidated at the end.
            SendMessageW(Control(name), WM_SETFONT, reinterpret_cast<WPARAM>(inputFont_), FALSE);
        }
    }
    place(Control(description_.picture.name), description_.picture.place, 0, 0);

    // The client area below the menu bar, at this DPI.
    const SIZE outer = DesignedSize(dpi);
    // Sets the outer size for the designed client area at this DPI; Grow then shares out any room
    // beyond it.
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Grow();
    InvalidateRect(window_, nullptr, TRUE);
}

SIZE ProgramWindow::DesignedSize(UINT dpi) const {
    RECT outer{0, 0, Pixels(description_.clientWidth, dpi), Pixels(description_.clientHeight, dpi)};
    // Adds the caption, the borders and one menu row at this DPI to the client rectangle.
    AdjustWindowRectExForDpi(&outer, WindowStyle(description_), TRUE, 0, dpi);
    return {outer.right - outer.left, outer.bottom - outer.top};
}

void ProgramWindow::Grow() {
    // Nothing grows until every box exists, since WM_SIZE arrives while the window is still being
    // built.
    if (!description_.grows || boxes_.size() != description_.inputs.size()) {
        return;
    }
    const UINT dpi = GetDpiForWindow(window_);
    RECT client;
    GetClientRect(window_, &client);
    // GrowthOf shares out the spare pixels. toFrame widens the frame and the growing boxes and
    // moves the picture right, toPicture widens the picture, and taller lengthens all of them.
    const window::Growth growth =
        window::GrowthOf(description_, static_cast<int>(client.right), static_cast<int>(client.bottom),
                         Pixels(description_.clientWidth, dpi), Pixels(description_.clientHeight, dpi));
    auto place = [&](HWND control, const window::TwipsRect& r, int left, int top, int addWidth, int addHeight) {
        SetWindowPos(control, nullptr, Pixels(left + r.left, dpi), Pixels(top + r.top, dpi),
                     Pixels(r.width, dpi) + addWidth, Pixels(r.height, dpi) + addHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    };
    const window::TwipsRect& frame = description_.frame.place;
    place(Control(description_.frame.name), frame, 0, 0, growth.toFrame, growth.taller);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // Only boxes that GrowsWithWindow allows are stretched; the other boxes and all the labels
        // keep their design size.
        if (window::GrowsWithWindow(description_.inputs[i])) {
            place(boxes_[i], description_.inputs[i].boxPlace, frame.left, frame.top, growth.toFrame, growth.taller);
        }
    }
    // The picture's room is taken before and after the move, so the drawing is redone only when
    // its room really changed.
    const window::PictureRoom before = PictureRoomGiven();
    const window::TwipsRect& picture = description_.picture.place;
    SetWindowPos(Control(description_.picture.name), nullptr, Pixels(picture.left, dpi) + growth.toFrame,
                 Pixels(picture.top, dpi), Pixels(picture.width, dpi) + growth.toPicture,
                 Pixels(picture.height, dpi) + growth.taller, SWP_NOZORDER | SWP_NOACTIVATE);
    const window::PictureRoom after = PictureRoomGiven();
    if ((after.width != before.width || after.height != before.height) && description_.pictureFollowsBoxes) {
        Redraw();  // drawn for the room it now has
    }
    InvalidateRect(window_, nullptr, TRUE);
}

window::PictureRoom ProgramWindow::PictureRoomGiven() const {
    HWND picture = Control(description_.picture.name);
    if (picture == nullptr) {
        return {};
    }
    RECT client;
    GetClientRect(picture, &client);
    // Client pixels back to 96-DPI units: 300 pixels at 144 DPI are 200.
    const double perPixel = 96.0 / GetDpiForWindow(window_);
    return {client.right * perPixel, client.bottom * perPixel};
}

// Enter runs only from a Line or Text box. Many-line boxes keep Enter for new lines, and a focus
// outside the boxes never runs.
bool ProgramWindow::EnterRunsIn(HWND focus) const {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i] == focus) {
            const window::InputKind kind = description_.inputs[i].kind;
            return kind == window::InputKind::Line || kind == window::InputKind::Text;
        }
    }
    return false;
}

void ProgramWindow::OnMenuCommand(window::MenuCommand command) {
    // Exit destroys the window, and endsProgram_ then decides in WM_DESTROY whether the program
    // quits.
    if (command == window::MenuCommand::Exit) {
        DestroyWindow(window_);
        return;
    }
    // A run holds the one interface thread until it ends; the cursor says so.
    ShowWaitCursor(true);
    description_.runMenuCommand(command, *this, decimalSeparator_);
    ShowWaitCursor(false);
}

void ProgramWindow::Redraw() {
    // picture_ is a member, so the picture box's pointer stays valid; the next Redraw overwrites
    // it in place.
    picture_ = description_.drawPicture(*this, decimalSeparator_);
    SetPictureDrawing(Control(description_.picture.name), &picture_);
}

std::string ProgramWindow::ReadFieldText(int input) {
    // at() throws for an input index outside the boxes.
    HWND control = boxes_.at(static_cast<std::size_t>(input));
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    // A choice box gives its chosen text; many lines come parted by "\n", as on Linux.
    return WithoutCr(WideToUtf8(text));
}

void ProgramWindow::TypeFieldText(int input, const std::string& text) {
    HWND box = boxes_.at(static_cast<std::size_t>(input));
    const std::wstring typed = Utf8ToWide(WithCrLf(std::string_view(text)));
    // Selected and typed over, as a user would: the box's undo brings the old text back.
    if (BoxText(box) != typed) {
        SendMessageW(box, EM_SETSEL, 0, -1);
        // TRUE makes the replacement undoable.
        SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(typed.c_str()));
    }
}

void ProgramWindow::TypeFieldTexts(std::span<const std::pair<int, std::string>> typed) {
    std::vector<TypedBox> together;
    // typing_ holds back each box's EN_CHANGE redraw, and one Redraw follows the whole set.
    typing_ = true;
    for (const auto& [input, text] : typed) {
        HWND box = boxes_.at(static_cast<std::size_t>(input));
        // Each box's text before and after is kept, so UndoTypedTogether can put them all back in
        // one step.
        together.push_back({box, BoxText(box), Utf8ToWide(WithCrLf(std::string_view(text)))});
        TypeFieldText(input, text);
    }
    typing_ = false;
    if (description_.pictureFollowsBoxes) {
        Redraw();
    }
    // Replaces any earlier set, so only the last TypeFieldTexts can be undone together.
    typedTogether_ = std::move(together);
}

bool ProgramWindow::UndoTypedTogether(HWND box) {
    const auto typedWith = [box](const TypedBox& t) { return t.box == box; };
    // Undoing together needs this box to be in the set and every box of the set to still hold what
    // was typed. A hand edit in any of them ends the group.
    const auto unchanged = [](const TypedBox& t) { return BoxText(t.box) == t.typed; };
    if (std::none_of(typedTogether_.begin(), typedTogether_.end(), typedWith) ||
        !std::all_of(typedTogether_.begin(), typedTogether_.end(), unchanged)) {
        return false;
    }
    // The set is emptied before restoring, so a second undo falls back to the box's own undo.
    const std::vector<TypedBox> together = std::move(typedTogether_);
    // A moved-from vector is valid but unspecified, so it is cleared to be sure it is empty.
    typedTogether_.clear();
    typing_ = true;
    for (const TypedBox& t : together) {
        SendMessageW(t.box, EM_SETSEL, 0, -1);
        SendMessageW(t.box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(t.before.c_str()));
    }
    typing_ = false;
    if (description_.pictureFollowsBoxes) {
        Redraw();
    }
    return true;
}

void ProgramWindow::ShowMessage(const std::string& text, window::MessageIcon icon, const std::optional<std::string>& title) {
    ShowWaitCursor(false);  // the user is asked to act now
    // MB_APPLMODAL keeps the window disabled while the message is up. An icon value with no case
    // here adds no icon.
    UINT type = MB_OK | MB_APPLMODAL;
    if (icon == window::MessageIcon::Information) {
        type |= MB_ICONINFORMATION;
    } else if (icon == window::MessageIcon::Warning) {
        type |= MB_ICONWARNING;
    } else if (icon == window::MessageIcon::Critical) {
        type |= MB_ICONERROR;
    }
    // With no title given, the application's title is used.
    const std::wstring wideTitle = Utf8ToWide(title ? std::string_view(*title) : window::kApplicationTitle);
    presenter_(window_, Utf8ToWide(text), wideTitle, type);
}

bool ProgramWindow::RunLongWork(const std::string& text, const std::function<void(window::WorkProgress&)>& work) {
    // The progress window takes the main window's caption as its title.
    std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window_)) + 1, L'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(window_, title.data(), static_cast<int>(title.size()))));
    // RunWithProgress tells whether the work ended; the command that asked for it is still running
    // afterwards.
    const bool ended = RunWithProgress(window_, title, Utf8ToWide(text), work);
    ShowWaitCursor(true);  // the run goes on until its message
    return ended;
}

LRESULT CALLBACK ProgramWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE is the first message that carries the creation parameters, so window_ is set for
    // any call made during creation.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<ProgramWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<ProgramWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages before WM_NCCREATE, and after WM_DESTROY clears the pointer, go to the default
    // procedure.
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->OnMessage(message, wParam, lParam);
}

LRESULT ProgramWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            // A menu item sends code 0 and no control handle; an accelerator, which sends code 1,
            // is not taken here.
            if (HIWORD(wParam) == 0 && lParam == 0 && LOWORD(wParam) >= kFirstMenuId &&
                LOWORD(wParam) < kFirstMenuId + menuCommands_.size()) {
                OnMenuCommand(menuCommands_[LOWORD(wParam) - kFirstMenuId]);
                return 0;
            }
            // Enter in a box of one line, through IsDialogMessage.
            if (LOWORD(wParam) == IDOK && description_.enterRuns && EnterRunsIn(GetFocus())) {
                OnMenuCommand(window::MenuCommand::Run);
                return 0;
            }
            // A box changed: the picture follows it, once every box exists.
            if ((HIWORD(wParam) == EN_CHANGE || HIWORD(wParam) == CBN_SELCHANGE) && !typing_ &&
                description_.pictureFollowsBoxes && boxes_.size() == description_.inputs.size()) {
                Redraw();
                return 0;
            }
            break;
        case WM_CTLCOLORSTATIC: {
            // The frame and the labels stand on the menu colour, as the window does.
            HDC dc = reinterpret_cast<HDC>(wParam);
            SetBkColor(dc, GetSysColor(COLOR_MENU));
            SetTextColor(dc, GetSysColor(COLOR_MENUTEXT));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_MENU));
        }
        case WM_ACTIVATE:
            // The focused child is saved on deactivation and given back on activation. Returning 0
            // keeps DefWindowProc from moving the focus to the main window itself.
            if (LOWORD(wParam) == WA_INACTIVE) {
                if (HWND focus = GetFocus(); focus != nullptr && IsChild(window_, focus)) {
                    focus_ = focus;
                }
            } else if (focus_ != nullptr) {
                SetFocus(focus_);
                return 0;
            }
            break;
        case WM_SIZE:
            // Every size change, maximising included, shares out the room again through Grow.
            Grow();
            return 0;
        case WM_GETMINMAXINFO:
            if (description_.grows) {
                // Never smaller than at start-up.
                const SIZE least = DesignedSize(GetDpiForWindow(window_));
                reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {least.cx, least.cy};
                return 0;
            }
            break;
        case WM_DPICHANGED: {
            // The high word of wParam holds the new DPI. Layout resets the size to the design at
            // that DPI, so only the suggested position is taken.
            Layout(HIWORD(wParam));
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(window_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_DESTROY:
            // The pointer is cleared, so later messages such as WM_NCDESTROY go to DefWindowProcW
            // and never reach a ProgramWindow that is gone.
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            window_ = nullptr;
            if (endsProgram_) {
                PostQuitMessage(0);
            }
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

// GetMessageW gives 0 on WM_QUIT, whose wParam is the exit code, and -1 on error, which is
// returned as 1.
int RunMessageLoop(HWND window) {
    MSG message;
    BOOL got;
    while ((got = GetMessageW(&message, nullptr, 0, 0)) != 0) {
        if (got == -1) {
            return 1;
        }
        // IsDialogMessage handles Tab, Enter and Escape for the window's controls and consumes
        // those messages. Every other message, and every message once the window is gone, is
        // translated and dispatched normally.
        if (!IsWindow(window) || !IsDialogMessageW(window, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

}  // namespace sarvo::win
