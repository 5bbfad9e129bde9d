/*
 * Runs a piece of work on a thread of its own while the calling thread disables the owner and
 * keeps pumping messages, so the owner repaints but takes no input. A progress box is created only
 * once half a second has passed; after each pump its bar is set from the WorkProgress both threads
 * share. The box's Cancel button, Esc and close box all set that structure's cancelled flag, and
 * the work must poll the flag itself. A WM_QUIT taken off the queue during the wait is held back
 * and posted again once the work has ended.
 */
#include "renderers/win/long_work.h"

#include <commctrl.h>

#include <atomic>
#include <thread>

namespace sarvo::win {

namespace {

// Registered on first use; a later registration of the same class fails and is ignored.
constexpr wchar_t kBoxClass[] = L"SarvoProgressBox";
// The loop finds the bar again through this id.
constexpr int kBarId = 100;

// Design sizes are given at 96 DPI; for example, a 12-pixel margin at 144 DPI becomes 18.
int Scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

LRESULT CALLBACK ProgressBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    // The pointer is stored only after CreateWindowExW returns, so messages that arrive during
    // creation see null.
    auto* progress = reinterpret_cast<window::WorkProgress*>(GetWindowLongPtrW(box, GWLP_USERDATA));
    switch (message) {
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL && progress != nullptr) {
                progress->cancelled = true;
                // The button is disabled after the first press; the work still decides when it
                // stops.
                EnableWindow(GetDlgItem(box, IDCANCEL), FALSE);
            }
            return 0;
        case WM_CLOSE:
            // The close box and Alt+F4 act as Cancel instead of destroying the box, which only
            // RunWithProgress destroys.
            SendMessageW(box, WM_COMMAND, IDCANCEL, 0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(box, message, wParam, lParam);
}

// The box, centred over its owner, at the owner's DPI.
HWND CreateProgressBox(HWND owner, const std::wstring& title, const std::wstring& text, window::WorkProgress& progress,
                       HFONT& font) {
    const HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = ProgressBoxProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kBoxClass;
    RegisterClassExW(&wc);  // a second registration fails harmlessly

    const UINT dpi = GetDpiForWindow(owner);
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    font = CreateFontIndirectW(&metrics.lfMessageFont);
    const int margin = Scaled(12, dpi);
    const int width = Scaled(360, dpi);
    const int line = Scaled(20, dpi);
    const int button = Scaled(26, dpi);
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // Client area, from top to bottom: margin, two lines of text, margin, one line of bar, margin,
    // button, margin; at 96 DPI that is 384 x 134.
    RECT outer{0, 0, width + 2 * margin, 3 * line + button + 4 * margin};
    // Widens the rectangle by the caption and the frame, so the outer size holds that client area.
    AdjustWindowRectExForDpi(&outer, style, FALSE, WS_EX_DLGMODALFRAME, dpi);
    RECT ownerRect{};
    GetWindowRect(owner, &ownerRect);
    const int outerWidth = outer.right - outer.left;
    const int outerHeight = outer.bottom - outer.top;
    HWND box = CreateWindowExW(WS_EX_DLGMODALFRAME, kBoxClass, title.c_str(), style,
                               (ownerRect.left + ownerRect.right - outerWidth) / 2,
                               (ownerRect.top + ownerRect.bottom - outerHeight) / 2, outerWidth, outerHeight, owner,
                               nullptr, instance, nullptr);
    SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&progress));
    // The RECT passed here holds left, top, width and height, not two corners.
    auto child = [&](const wchar_t* cls, const wchar_t* caption, DWORD childStyle, int id, RECT r) {
        HWND control = CreateWindowExW(0, cls, caption, WS_CHILD | WS_VISIBLE | childStyle, r.left, r.top, r.right,
                                       r.bottom, box, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                                       nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        return control;
    };
    child(L"STATIC", text.c_str(), SS_LEFT | SS_NOPREFIX, -1, {margin, margin, width, 2 * line});
    HWND bar = child(PROGRESS_CLASS, L"", 0, kBarId, {margin, 2 * margin + 2 * line, width, line});
    // A range of 0 to 100 matches the percent the work writes.
    SendMessageW(bar, PBM_SETRANGE32, 0, 100);
    const int buttonWidth = Scaled(88, dpi);
    child(L"BUTTON", L"Cancelar", WS_TABSTOP | BS_DEFPUSHBUTTON, IDCANCEL,
          {margin + width - buttonWidth, 3 * margin + 3 * line, buttonWidth, button});
    ShowWindow(box, SW_SHOWNORMAL);
    SetFocus(GetDlgItem(box, IDCANCEL));
    return box;
}

}  // namespace

bool RunWithProgress(HWND owner, const std::wstring& title, const std::wstring& text,
                     const std::function<void(window::WorkProgress&)>& work) {
    window::WorkProgress progress;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work(progress);
        done = true;
    });
    EnableWindow(owner, FALSE);
    HWND box = nullptr;
    HFONT font = nullptr;
    const ULONGLONG start = GetTickCount64();
    bool quit = false;
    int quitCode = 0;
    while (!done) {
        // Work that ends within 500 ms never creates the box.
        if (box == nullptr && GetTickCount64() - start > 500) {
            box = CreateProgressBox(owner, title, text, progress, font);
        }
        // Waits at most 20 ms, so done is checked and the bar is refreshed even when no messages
        // arrive.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                quit = true;  // handed back to the program's loop once the work ends
                quitCode = static_cast<int>(message.wParam);
                continue;
            }
            // While the box exists, IsDialogMessageW gives it dialog keys: Tab moves the focus,
            // Enter presses the default button and Esc sends IDCANCEL.
            if (box == nullptr || !IsDialogMessageW(box, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
        if (box != nullptr) {
            SendMessageW(GetDlgItem(box, kBarId), PBM_SETPOS, static_cast<WPARAM>(progress.percent.load()), 0);
        }
    }
    // done is only set after work returns, so the join does not wait long.
    worker.join();
    // The owner is enabled again before the box is destroyed, so activation can go back to it
    // rather than to another application.
    EnableWindow(owner, TRUE);
    if (box != nullptr) {
        DestroyWindow(box);
        // The font is deleted only after the box, because its controls still use it.
        DeleteObject(font);
    }
    SetActiveWindow(owner);
    if (quit) {
        PostQuitMessage(quitCode);
    }
    // Once cancel has been pressed the result is false, even if the work ran to its end.
    return !progress.cancelled;
}

}  // namespace sarvo::win
