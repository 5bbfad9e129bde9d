// Sarvo Lance's Windows window under Wine, in a point and in a comma locale: its class,
// the choice and the combinations' box, "Calcular" with the golden report, and a
// combination that fails giving a warning box.

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "programs/lance/lance_run.h"
#include "programs/lance/lance_window.h"
#include "programs/lance/tests/building_column.h"
#include "programs/lance/tests/worked_designs.h"
#include "tests/support/drawing_texts.h"
#include "tests/support/file_bytes.h"
#include "tests/support/picture_layout.h"
#include "tests/support/report_skeleton.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/win_window_fixture.h"
#include "tests/support/win_window_probe.h"
#include "renderers/win/picture_box.h"
#include "renderers/win/program_window.h"
#include "renderers/win/text_encoding.h"

namespace sarvo {
namespace {

using namespace sarvo::testing;

class WinLanceTest : public ::testing::Test, public WinWindowFixture {
protected:
    WinLanceTest() : WinWindowFixture(lance::LanceWindow()) {}
};

TEST_F(WinLanceTest, TheWindowItsChoiceAndItsCombinations) {
    EXPECT_EQ(ClassOf(window.Handle()), L"SarvoLanceWindow");  // what the installer looks for
    EXPECT_EQ(TextOf(window.Handle()), L"Sarvo Lance");
    EXPECT_EQ(ClassOf(window.Control("cboMetodo")), L"ComboBox");
    EXPECT_EQ(TextOf(window.Control("cboMetodo")), L"Curvatura aproximada");
    EXPECT_EQ(window.ReadFieldText(static_cast<int>(lance::Box::combinations)), std::string(lance::kStartupCombinations));
}

TEST_F(WinLanceTest, CalcularWritesTheGoldenReportAndWarnsOfAFailingCombination) {
    ScratchFolder folder;
    Calcular();
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION)) << win::WideToUtf8(answered[0].text);
    const std::string s = ExpectedSeparator();
    std::string report = ReadBytes(lance::kReportFileName);
    std::string golden =
        ReadBytes(std::filesystem::path(SARVO_TEST_DATA_DIR) / (s == "," ? "lance_startup_comma.txt" : "lance_startup_point.txt"));
    // The second line carries the time of the calculation.
    const auto second = [](const std::string& text) { return text.substr(0, text.find("\r\n", text.find("\r\n") + 2)); };
    golden.replace(0, second(golden).size(), second(report));
    ExpectReportMatches(report, golden, s[0]);

    SetWindowTextW(window.Control("txtCombinacoes"), L"ELU1 1200 3000 -1500 6000 2000\r\nFora 2500 0 0 0 0");
    Calcular();
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[1].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
}

// The window grows: the combinations' box takes half the width gained and all the
// height, the picture, moved right, the other half and the height, drawn anew for its
// room; never smaller than at start-up.
TEST_F(WinLanceTest, TheCombinationsAndThePictureTakeTheRoomGiven) {
    EXPECT_NE(GetWindowLongW(window.Handle(), GWL_STYLE) & WS_MAXIMIZEBOX, 0);
    auto place = [](HWND control) {
        RECT r;
        GetWindowRect(control, &r);
        return std::tuple{r.left, r.right - r.left, r.bottom - r.top};
    };
    const auto [boxLeft, boxWidth, boxHeight] = place(Box("txtCombinacoes"));
    const auto [pictureLeft, pictureWidth, pictureHeight] = place(Box("Picture1"));
    RECT frame;
    GetWindowRect(window.Handle(), &frame);
    SetWindowPos(window.Handle(), nullptr, 0, 0, frame.right - frame.left + 200, frame.bottom - frame.top + 120,
                 SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(place(Box("txtCombinacoes")), std::tuple(boxLeft, boxWidth + 100, boxHeight + 120));
    EXPECT_EQ(place(Box("Picture1")), std::tuple(pictureLeft + 100, pictureWidth + 100, pictureHeight + 120));
    RECT client;
    GetClientRect(Box("Picture1"), &client);
    EXPECT_EQ(window.Picture().width, client.right);  // at 96 dots per inch, a pixel a pixel
    EXPECT_EQ(window.Picture().height, client.bottom);
    SetWindowPos(window.Handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(place(Box("txtCombinacoes")), std::tuple(boxLeft, boxWidth, boxHeight));
}

// The boxes typed with the separator of the test's locale, the many lines first: a box of
// many lines tells no change of a text set whole, and the boxes of one line after it
// redraw the picture.
void SetBoxes(WinWindowFixture& fixture, const std::string* texts) {
    const std::string separator = ExpectedSeparator();
    for (int box = lance::kBoxCount - 1; box >= 0; --box) {
        std::string text = texts[box];
        if (lance::kInputs[box].kind != window::InputKind::Text) {
            std::replace(text.begin(), text.end(), '.', separator[0]);  // no name of a combination has a point
        }
        if (lance::kInputs[box].kind != window::InputKind::Choice) {
            SetWindowTextW(fixture.Box(std::string(lance::kInputs[box].boxName).c_str()),
                           win::Utf8ToWide(win::WithCrLf(std::string_view(text))).c_str());
        }
    }
}

// A building's column, its labels close together, and the foot of a six-storey
// building's heaviest column: with the renderer's own fonts no text covers another or is
// cut by the picture's edge.
TEST_F(WinLanceTest, NoTextOfThePictureCoversAnother) {
    SetBoxes(*this, kBuildingColumnTexts);
    ASSERT_NE(TextReading(window.Picture(), "» ELU8"), nullptr);
    EXPECT_EQ(LayoutFaults(window.Picture(), win::TextBoundsOf), std::vector<std::string>{});
    SetBoxes(*this, kSixStoreyColumnTexts);
    ASSERT_NE(TextReading(window.Picture(), "» ELU2 G+Q+0,6V+x"), nullptr);
    EXPECT_EQ(LayoutFaults(window.Picture(), win::TextBoundsOf), std::vector<std::string>{});
}

// As maximised on a 1366 x 768 screen (the whole width, the height above a 40-pixel
// taskbar), the six-storey building's column: each combination's line whole in its box,
// all eleven in the picture's table, no text of the picture over another.
TEST_F(WinLanceTest, MaximisedTheColumnShowsEveryCombination) {
    SetBoxes(*this, kSixStoreyColumnTexts);
    SetWindowPos(window.Handle(), nullptr, 0, 0, 1366, 728, SWP_NOZORDER);
    HWND lines = Box("txtCombinacoes");
    RECT client;
    GetClientRect(lines, &client);
    const auto count = static_cast<int>(SendMessageW(lines, EM_GETLINECOUNT, 0, 0));
    for (int line = 0; line < count; ++line) {
        const auto start = static_cast<int>(SendMessageW(lines, EM_LINEINDEX, line, 0));
        const auto length = static_cast<int>(SendMessageW(lines, EM_LINELENGTH, start, 0));
        if (length == 0) {
            continue;
        }
        // Where the line's last character ends: the next one's place, or past its own.
        const LRESULT last = SendMessageW(lines, EM_POSFROMCHAR, start + length - 1, 0);
        EXPECT_NE(last, -1) << line;
        EXPECT_LT(static_cast<short>(LOWORD(last)) + 12, client.right) << "line " << line;
        EXPECT_LT(static_cast<short>(HIWORD(last)) + 12, client.bottom) << "line " << line;
    }
    int rows = 0;
    for (const drawing::Primitive* p : Texts(window.Picture())) {
        rows += p->text.starts_with("ELU") || p->text.starts_with("» ELU");
    }
    EXPECT_EQ(rows, 11);
    EXPECT_EQ(LayoutFaults(window.Picture(), win::TextBoundsOf), std::vector<std::string>{});
}

// Dimensionar types the design into the boxes as one step: one Ctrl+Z in any of them
// brings the four back, until one is changed.
TEST_F(WinLanceTest, DimensionarTypesTheDesignIntoTheBoxes) {
    SetWindowTextW(Box("txtnx"), L"3");
    SetWindowTextW(Box("txtny"), L"4");
    const char* designed[] = {"txtfi", "txtnx", "txtny", "txtdl"};
    std::vector<std::wstring> before;
    for (const char* box : designed) {
        before.push_back(TextOf(Box(box)));
    }
    const std::size_t primitivesBefore = window.Picture().primitives.size();
    Choose(GetMenu(window.Handle()), 1);
    ASSERT_EQ(answered.size(), 1u);
    EXPECT_EQ(answered[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION)) << win::WideToUtf8(answered[0].text);
    EXPECT_TRUE(win::WideToUtf8(answered[0].text).starts_with("Arranjo de menor consumo de aço que atende às 3 combinações"));
    EXPECT_EQ(TextOf(Box("txtnx")), L"2");
    EXPECT_EQ(TextOf(Box("txtny")), L"5");
    ASSERT_NE(TextReading(window.Picture(), "10 barras de 16 mm, As = 20" + ExpectedSeparator() + "11 cm²"), nullptr);
    SendMessageW(Box("txtny"), WM_CHAR, 0x1A, 1);  // Ctrl+Z
    for (std::size_t i = 0; i < std::size(designed); ++i) {
        EXPECT_EQ(TextOf(Box(designed[i])), before[i]) << designed[i];
    }
    EXPECT_EQ(window.Picture().primitives.size(), primitivesBefore);

    Choose(GetMenu(window.Handle()), 1);
    SendMessageW(Box("txtny"), WM_CHAR, L'0', 1);
    SendMessageW(Box("txtny"), WM_CHAR, 0x1A, 1);  // the box's own undo; the others stay
    EXPECT_NE(TextOf(Box("txtny")), L"50");
    EXPECT_EQ(TextOf(Box("txtnx")), L"2");
}

// The worked designs D1 to D8 typed as a user would: Dimensionar leaves each design in
// the boxes, or the boxes as they were and a warning where no arrangement passes.
TEST_F(WinLanceTest, DimensionarGivesTheWorkedDesigns) {
    const std::string separator = ExpectedSeparator();
    for (const WorkedDesign& worked : kWorkedDesigns) {
        for (int box = 0; box < lance::kBoxCount; ++box) {
            const HWND control = Box(std::string(lance::kInputs[box].boxName).c_str());
            const std::wstring text = win::Utf8ToWide(win::WithCrLf(std::string_view(WithSeparator(worked.texts[box], separator))));
            if (lance::kInputs[box].kind == window::InputKind::Choice) {
                SendMessageW(control, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
            } else {
                SetWindowTextW(control, text.c_str());
            }
        }
        answered.clear();
        Choose(GetMenu(window.Handle()), 1);
        const std::string& element = worked.texts[int(lance::Box::element)];
        ASSERT_EQ(answered.size(), 1u) << element;
        std::vector<std::string> typed, expected;
        for (const lance::Box b : {lance::Box::dl, lance::Box::fi, lance::Box::nx, lance::Box::ny}) {
            typed.push_back(win::WideToUtf8(TextOf(Box(std::string(lance::kInputs[int(b)].boxName).c_str()))));
            expected.push_back(WithSeparator(worked.fi.empty() ? worked.texts[int(b)] : worked.Designed(b), separator));
        }
        EXPECT_EQ(typed, expected) << element;  // with no design, the boxes as they were
        EXPECT_EQ(answered[0].type & MB_ICONMASK,
                  static_cast<UINT>(worked.fi.empty() ? MB_ICONWARNING : MB_ICONINFORMATION))
            << element;
        EXPECT_TRUE(win::WideToUtf8(answered[0].text)
                        .starts_with(worked.fi.empty() ? "Nenhum arranjo com as bitolas" : "Arranjo de menor consumo de aço"))
            << element;
    }
}

void SetClipboard(HWND owner, const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(data), text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

// A paste of more than a box holds is refused with a message; the box keeps its text.
TEST_F(WinLanceTest, APasteBeyondWhatABoxHoldsIsRefused) {
    HWND lines = window.Control("txtCombinacoes");
    HWND element = window.Control("txtElemento");
    const std::wstring typed = TextOf(lines);
    SetClipboard(window.Handle(), std::wstring(1000000, L'1'));
    SendMessageW(lines, EM_SETSEL, 0, -1);
    SendMessageW(lines, WM_PASTE, 0, 0);
    SendMessageW(element, EM_SETSEL, 0, -1);
    SendMessageW(element, WM_PASTE, 0, 0);
    SetClipboard(window.Handle(), std::wstring(500, L'1'));
    SendMessageW(lines, WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(lines), typed);
    EXPECT_EQ(TextOf(element), L"P1");
    ASSERT_EQ(answered.size(), 3u);
    EXPECT_EQ(win::WideToUtf8(answered[0].text),
              "Texto longo demais: a caixa aceita até 262144 caracteres. O texto não foi inserido.");
    EXPECT_EQ(win::WideToUtf8(answered[1].text), "Texto longo demais: a caixa aceita até 400 caracteres. O texto não foi inserido.");
    EXPECT_EQ(win::WideToUtf8(answered[2].text),
              "Texto longo demais: a caixa aceita até 400 caracteres por linha. O texto não foi inserido.");
    EXPECT_EQ(answered[2].type & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));

    SetClipboard(window.Handle(), std::wstring(300, L'a'));
    SendMessageW(element, EM_SETSEL, 0, -1);
    SendMessageW(element, WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(element).size(), 300u);
}

}  // namespace
}  // namespace sarvo
