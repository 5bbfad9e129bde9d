#include "renderers/win/message_box.h"

#include <algorithm>
#include <vector>

#include "renderers/win/text_encoding.h"

namespace sarvo::win {

namespace {

struct ScrollingBox {
    const std::wstring* text;
    const std::wstring* title;
    RECT work;  // the monitor's work area
    UINT dpi;
    HFONT font;
};

int Scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

HFONT MessageFont(UINT dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    return CreateFontIndirectW(&metrics.lfMessageFont);
}

// The text's height wrapped to `width` pixels in `font`.
int TextHeight(const std::wstring& text, HFONT font, int width) {
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    RECT r{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return r.bottom - r.top;
}

INT_PTR CALLBACK ScrollingBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            const auto& s = *reinterpret_cast<const ScrollingBox*>(lParam);
            SetWindowTextW(box, s.title->c_str());
            const int margin = Scaled(12, s.dpi);
            const int buttonWidth = Scaled(88, s.dpi);
            const int buttonHeight = Scaled(26, s.dpi);
            const int workWidth = s.work.right - s.work.left;
            const int workHeight = s.work.bottom - s.work.top;
            const int textWidth = workWidth / 2;
            const int scrollBar = GetSystemMetricsForDpi(SM_CXVSCROLL, s.dpi);
            // The frame and title bar of the box, from its client area.
            RECT outer{0, 0, textWidth + scrollBar + 2 * margin, 0};
            AdjustWindowRectExForDpi(&outer, static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)), FALSE,
                                     static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)), s.dpi);
            const int chrome = outer.bottom - outer.top;
            const int textHeight = std::min(TextHeight(*s.text, s.font, textWidth) + margin,
                                            workHeight - chrome - buttonHeight - 3 * margin - Scaled(16, s.dpi));
            const int clientWidth = textWidth + scrollBar + 2 * margin;
            const int clientHeight = textHeight + buttonHeight + 3 * margin;

            HWND edit = CreateWindowExW(0, L"EDIT", WithCrLf(std::wstring_view(*s.text)).c_str(),
                                        WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                                        margin, margin, textWidth + scrollBar, textHeight, box, nullptr, nullptr,
                                        nullptr);
            HWND ok = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                                      clientWidth - margin - buttonWidth, clientHeight - margin - buttonHeight,
                                      buttonWidth, buttonHeight, box, reinterpret_cast<HMENU>(IDOK), nullptr, nullptr);
            SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(s.font), FALSE);
            SendMessageW(ok, WM_SETFONT, reinterpret_cast<WPARAM>(s.font), FALSE);

            RECT frame{0, 0, clientWidth, clientHeight};
            AdjustWindowRectExForDpi(&frame, static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)), FALSE,
                                     static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)), s.dpi);
            const int width = frame.right - frame.left;
            const int height = frame.bottom - frame.top;
            // Centred on the work area, and inside it.
            SetWindowPos(box, nullptr, s.work.left + std::max(0, (workWidth - width) / 2),
                         s.work.top + std::max(0, (workHeight - height) / 2), width, height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            SetFocus(ok);
            return FALSE;  // the focus is set
        }
        case WM_CTLCOLORSTATIC:  // the read-only text on the box's own background
            SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_3DFACE));
            return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_3DFACE));
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
                EndDialog(box, IDOK);
                return TRUE;
            }
            break;
        default:
            break;
    }
    return FALSE;
}

void ShowScrollingBox(HWND owner, ScrollingBox& s) {
    // An empty template: a modal frame with a title and a close box; the controls are
    // made when the box opens, at the monitor's DPI.
    std::vector<WORD> dialog(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);
    auto* header = reinterpret_cast<DLGTEMPLATE*>(dialog.data());
    header->style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), header, owner, &ScrollingBoxProc,
                            reinterpret_cast<LPARAM>(&s));
}

}  // namespace

void ShowFamilyMessage(HWND owner, const std::wstring& text, const std::wstring& title, UINT type) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const UINT dpi = owner != nullptr ? GetDpiForWindow(owner) : GetDpiForSystem();
    const int workWidth = monitor.rcWork.right - monitor.rcWork.left;
    const int workHeight = monitor.rcWork.bottom - monitor.rcWork.top;
    HFONT font = MessageFont(dpi);
    // MessageBoxW wraps long lines narrower than the screen (a third of it, or less,
    // under some systems); its title bar, margins and button row take some 150 pixels
    // at 96 DPI. Measured on the safe side: a box that would just fit scrolls instead.
    const bool fits = TextHeight(text, font, workWidth / 3) + Scaled(180, dpi) <= workHeight;
    if (fits) {
        DeleteObject(font);
        MessageBoxW(owner, text.c_str(), title.c_str(), type);
        return;
    }
    ScrollingBox box{&text, &title, monitor.rcWork, dpi, font};
    ShowScrollingBox(owner, box);
    DeleteObject(font);
}

}  // namespace sarvo::win
