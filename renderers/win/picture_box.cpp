/*
 * Paints a drawing of primitives inside a window class of its own, and measures text primitives as
 * that painting would place them. SetPictureDrawing stores a pointer to the drawing in the
 * window's user data and invalidates the box. On WM_PAINT, Paint reads that pointer back, works
 * out one Scale that fits and centres the drawing in the client area, and hands each primitive to
 * Draw. Draw makes a pen, brush or font for each primitive and frees it through Selected. All of
 * this goes into an off-screen bitmap, which is copied to the screen in one BitBlt. TextBoundsOf
 * uses the same TextFont, so its bounds agree with what Draw puts on screen.
 */
#include "renderers/win/picture_box.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "renderers/win/text_encoding.h"

namespace sarvo::win {

namespace {

// From the drawing's units to the box's pixels: one factor across and down, the drawing
// centred in a box of another shape.
struct Scale {
    // Pixels per drawing unit, the same across and down, so shapes keep their proportions.
    double factor;
    // Pixel offset of the drawing's origin across: half the spare room on that axis.
    double left;
    // Pixel offset of the drawing's origin down: half the spare room on that axis.
    double top;

    // Rounds to the nearest pixel. With factor 2, left 10 and top 0, the point (3.3, 4) maps to
    // (17, 8).
    POINT operator()(drawing::Point p) const {
        return {static_cast<LONG>(std::lround(left + p.x * factor)), static_cast<LONG>(std::lround(top + p.y * factor))};
    }
};

// The font a text primitive is drawn in, `height` pixels high.
HFONT TextFont(const drawing::Primitive& text, int height) {
    // The face name and the monospaced flag come from the primitive's face. The flag picks
    // FIXED_PITCH | FF_MODERN or VARIABLE_PITCH | FF_SWISS as the family GDI matches by when the
    // named face is absent.
    const drawing::TextFaceNames& names = drawing::NamesOf(text.face);
    const bool mono = names.monospaced;
    const std::wstring face(names.windowsFace.begin(), names.windowsFace.end());  // ASCII names
    // A negative height asks GDI for a character height of `height` pixels rather than a cell
    // height.
    return CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, mono ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS,
                       face.c_str());
}

COLORREF ToGdi(drawing::Colour c) { return RGB(c.red, c.green, c.blue); }

// A GDI object selected into a device context for one primitive, then let go of.
class Selected {
public:
    // Selects the object at construction and remembers what it displaced. The destructor restores
    // that before deleting, so the object is never deleted while still selected into the DC.
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), object_(object), previous_(SelectObject(dc, object)) {}
    ~Selected() {
        SelectObject(dc_, previous_);
        DeleteObject(object_);
    }
    // Not copyable: a copy would restore and delete the same object twice.
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc_;
    HGDIOBJ object_;
    HGDIOBJ previous_;
};

// A line with both of its end points; LineTo leaves out the last one.
void Line(HDC dc, POINT a, POINT b, COLORREF colour) {
    // LineTo stops one pixel short of b, so SetPixel puts in the end point in the same colour. A
    // dashed line therefore always ends on a lit pixel.
    MoveToEx(dc, a.x, a.y, nullptr);
    LineTo(dc, b.x, b.y);
    SetPixel(dc, b.x, b.y, colour);
}

// Draws one primitive in pixel space. `from` and `to` are scaled once here, while hatching,
// circles, discs, polygons and arrow heads scale their own points. Each case makes a one-pixel pen
// in the primitive's colour, freed by Selected when the case ends.
void Draw(HDC dc, const drawing::Primitive& primitive, const Scale& scale) {
    const COLORREF colour = ToGdi(primitive.colour);
    const POINT from = scale(primitive.from);
    const POINT to = scale(primitive.to);
    // A stock brush: it is selected and restored by hand rather than through Selected, which would
    // delete it.
    HGDIOBJ hollow = GetStockObject(NULL_BRUSH);
    switch (primitive.shape) {
        case drawing::Shape::Line:
        case drawing::Shape::DashedLine: {
            const Selected pen(dc, CreatePen(primitive.shape == drawing::Shape::Line ? PS_SOLID : PS_DASH, 1, colour));
            Line(dc, from, to, colour);
            break;
        }
        case drawing::Shape::Rectangle: {
            const Selected pen(dc, CreatePen(PS_SOLID, 1, colour));
            const HGDIOBJ previous = SelectObject(dc, hollow);
            // GDI leaves out a rectangle's right and bottom edges, so both are widened by one to
            // take in `to`. From (0,0) to (4,4) then spans five pixels each way.
            Rectangle(dc, from.x, from.y, to.x + 1, to.y + 1);
            SelectObject(dc, previous);
            break;
        }
        case drawing::Shape::Hatching: {
            const Selected pen(dc, CreatePen(PS_SOLID, 1, colour));
            // Lines run across every `size` drawing units, starting one step below the top and
            // stopping short of the bottom. From y 0 to 10 with size 3 this draws lines at 3, 6
            // and 9.
            for (double y = primitive.from.y + primitive.size; y < primitive.to.y; y += primitive.size) {
                Line(dc, scale({primitive.from.x, y}), scale({primitive.to.x, y}), colour);
            }
            break;
        }
        case drawing::Shape::Circle: {
            const Selected pen(dc, CreatePen(PS_SOLID, 1, colour));
            const HGDIOBJ previous = SelectObject(dc, hollow);
            // `size` is the radius in drawing units around `from`. The bounding square is scaled
            // corner by corner, and +1 keeps its right and bottom edges, as for Rectangle.
            const double r = primitive.size;
            const POINT topLeft = scale({primitive.from.x - r, primitive.from.y - r});
            const POINT bottomRight = scale({primitive.from.x + r, primitive.from.y + r});
            Ellipse(dc, topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1);
            SelectObject(dc, previous);
            break;
        }
        case drawing::Shape::Disc: {
            const Selected pen(dc, CreatePen(PS_SOLID, 1, colour));
            // The disc's pen is in the fill colour, so its outline matches the fill.
            const Selected brush(dc, CreateSolidBrush(colour));
            const double r = primitive.size;
            const POINT topLeft = scale({primitive.from.x - r, primitive.from.y - r});
            const POINT bottomRight = scale({primitive.from.x + r, primitive.from.y + r});
            Ellipse(dc, topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1);
            break;
        }
        case drawing::Shape::Polygon: {
            std::vector<POINT> corners;
            // Polygon closes the outline itself, so the corners need not repeat the first point.
            for (const drawing::Point corner : primitive.points) {
                corners.push_back(scale(corner));
            }
            const Selected pen(dc, CreatePen(PS_SOLID, 1, colour));
            const Selected brush(dc, CreateSolidBrush(colour));
            Polygon(dc, corners.data(), static_cast<int>(corners.size()));
            break;
        }
        case drawing::Shape::ArrowHead: {
            // The three corners come from ArrowHeadCorners in drawing units and are scaled like
            // any other point.
            const std::array<drawing::Point, 3> corners = drawing::ArrowHeadCorners(primitive);
            const POINT head[] = {scale(corners[0]), scale(corners[1]), scale(corners[2])};
            const Selected pen(dc, CreatePen(PS_SOLID, 1, colour));
            const Selected brush(dc, CreateSolidBrush(colour));
            Polygon(dc, head, 3);
            break;
        }
        case drawing::Shape::Text: {
            // The font scales with the drawing: size 12 at a factor of 1.5 gives an 18-pixel font.
            const int height = static_cast<int>(std::lround(primitive.size * scale.factor));
            const Selected font(dc, TextFont(primitive, height));
            SetTextColor(dc, colour);
            // The anchor picks which part of the text stands at `from`. With TA_BASELINE, `from.y`
            // is the baseline, which TextBoundsOf also assumes.
            const UINT across = primitive.anchor == drawing::TextAnchor::Start    ? TA_LEFT
                                : primitive.anchor == drawing::TextAnchor::Middle ? TA_CENTER
                                                                                 : TA_RIGHT;
            SetTextAlign(dc, across | TA_BASELINE);
            const std::wstring text = Utf8ToWide(primitive.text);
            TextOutW(dc, from.x, from.y, text.c_str(), static_cast<int>(text.size()));
            break;
        }
    }
}

// Paints the whole client area: the background first, then the primitives in their order, so later
// ones cover earlier ones.
void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC screen = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    // Drawn into a bitmap, then copied at once: the screen never shows a half drawing.
    HDC dc = CreateCompatibleDC(screen);
    // The bitmap is made compatible with the screen DC, because a new memory DC holds only a
    // one-pixel monochrome bitmap.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
    // This is the pointer SetPictureDrawing stored. Before one is set, the box is painted black
    // and left empty.
    const auto* drawing = reinterpret_cast<const drawing::Drawing*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const HBRUSH background = CreateSolidBrush(drawing != nullptr ? ToGdi(drawing->background) : RGB(0, 0, 0));
    FillRect(dc, &client, background);
    DeleteObject(background);
    // Text is drawn with no background box, so it does not blot out what lies under it.
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    // With no drawing, or one of no width or height, only the background is painted, and the
    // factor below never divides by zero.
    if (drawing != nullptr && drawing->width > 0 && drawing->height > 0) {
        // The smaller ratio fits the whole drawing, and the spare room on the other axis is split
        // evenly. A 400 by 200 client with a 100 by 100 drawing gives factor 2, left 100 and top
        // 0.
        const double factor = std::min(client.right / drawing->width, client.bottom / drawing->height);
        const Scale scale{factor, (client.right - factor * drawing->width) / 2, (client.bottom - factor * drawing->height) / 2};
        for (const drawing::Primitive& primitive : drawing->primitives) {
            Draw(dc, primitive, scale);
        }
    }
    // One copy to the screen. The bitmap is then taken out of the memory DC before it is deleted.
    BitBlt(screen, 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    SelectObject(dc, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EndPaint(window, &paint);
}

LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_PAINT:
            Paint(window);
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

// Stores only the pointer, so the drawing must stay alive and in place while the box can paint.
// FALSE skips erasing, because Paint covers every pixel.
void SetPictureDrawing(HWND box, const drawing::Drawing* drawing) {
    SetWindowLongPtrW(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(drawing));
    InvalidateRect(box, nullptr, FALSE);
}

void RegisterPictureBoxClass(HINSTANCE instance, const wchar_t* name) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // The whole box is repainted on every resize, since the scale and the centring depend on its
    // size.
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = PictureProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);  // a second registration fails harmlessly
}

TextBounds TextBoundsOf(const drawing::Primitive& text) {
    // A memory DC compatible with the screen, apart from any window, so text can be measured
    // before any box exists.
    HDC dc = CreateCompatibleDC(nullptr);
    constexpr int kUnits = 100;  // measured at a hundred times its size, for the fractions
    // The font is made at size × 100 pixels, and every result is divided by 100. A size of 12 is
    // measured at 1200 pixels, and an extent of 1530 becomes 15.3 drawing units.
    HFONT font = TextFont(text, static_cast<int>(std::lround(text.size * kUnits)));
    const HGDIOBJ previous = SelectObject(dc, font);
    const std::wstring wide = Utf8ToWide(text.text);
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    DeleteObject(font);
    DeleteDC(dc);
    const double width = static_cast<double>(extent.cx) / kUnits;
    // The same anchor rule as Draw: Middle centres the text on `from.x`, and End ends it there.
    const double left = text.anchor == drawing::TextAnchor::Start    ? text.from.x
                        : text.anchor == drawing::TextAnchor::Middle ? text.from.x - width / 2
                                                                    : text.from.x - width;
    // `from.y` is the baseline, so the top is the ascent above it and the bottom the descent below
    // it.
    return {left, text.from.y - static_cast<double>(metrics.tmAscent) / kUnits, left + width,
            text.from.y + static_cast<double>(metrics.tmDescent) / kUnits};
}

}  // namespace sarvo::win
