#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/drawing/drawing.h"
#include "platform/window/run_window.h"

// A program's main window described as data, for every platform's renderer to draw the
// same way: the frame with its labelled boxes, the picture, the menu bar, the titles,
// and what the menu commands and a changed box do. Places and sizes are in twips (1440
// an inch: 15 a pixel at 96 dots per inch); a control inside the frame is placed from
// the frame's corner. Texts are UTF-8.

namespace sarvo::window {

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A window's font: the design's face, which Windows has, its size, and the nearest faces
// a Linux desktop has, in order.
struct FontDesign {
    std::string_view face;
    double points = 0;
    std::string_view standIns[2] = {};
};

// The family's message boxes, and its fonts, are the same in every program.
// The title of a message box that has none of its own; never the window's caption.
inline constexpr std::string_view kApplicationTitle = "Mibor";
inline constexpr FontDesign kFrameFont{"Verdana", 8.25, {"DejaVu Sans", "Liberation Sans"}};
// The boxes and their labels.
inline constexpr FontDesign kInputFont{"Consolas", 11.25, {"DejaVu Sans Mono", "Liberation Mono"}};

struct FrameDesign {
    std::string_view name = {};
    std::string_view caption = {};
    TwipsRect place = {};
    int tabIndex = 0;
};

// What a box holds: one line, right-aligned (a number); one line of free text,
// left-aligned (a name); many lines, which scroll, where Enter starts a new line and Tab
// leaves the box, and a pasted block keeps its tabs (read with "\n" between lines); or
// one of a few fixed texts, chosen from a drop-down list (read as the chosen text).
enum class InputKind { Line, Text, Lines, Choice };

// The rules the family's shared boxes carry with them (family_design.h): a program checks
// its own besides.
enum class ValueRule { None, Positive, NotNegative, FckRange };

// One input: a box with no length limit and no filtering, and the label left of (or
// above) it; the tooltip names the quantity over both. A program reads its boxes by
// their places in its description's inputs, which are its tab order.
struct InputDesign {
    std::string_view boxName = {};
    TwipsRect boxPlace = {};
    std::string_view startupText = {};  // with a decimal point; see StartupText
    int tabIndex = 0;
    std::string_view labelName = {};
    std::string_view caption = {};
    TwipsRect labelPlace = {};
    std::string_view tooltip = {};
    InputKind kind = InputKind::Line;
    std::span<const std::string_view> choices = {};  // a choice box's texts, the start-up text among them
    ValueRule rule = ValueRule::None;
};

// Whether the box named `boxName` stands at `index` in a description's inputs: what a
// program checks its own names for its boxes against, at compile time.
constexpr bool BoxAt(std::span<const InputDesign> inputs, int index, std::string_view boxName) {
    return index >= 0 && static_cast<std::size_t>(index) < inputs.size() && inputs[index].boxName == boxName;
}

// A picture box placed in the window.
struct PictureDesign {
    std::string_view name = {};
    TwipsRect place = {};
    int tabIndex = 0;
    std::string_view accessibleName = {};
    std::string_view windowClass = {};  // the class of its window on Windows
};

// What choosing a menu item does. Run ("Calcular"), Design ("Dimensionar", where a
// program has it), Help and About are the program's (runMenuCommand); Exit closes the
// window, which ends the program.
enum class MenuCommand { None, Run, Design, Help, About, Exit };

// A menu item: a command, or a submenu when it has items. No shortcut keys and no
// access keys.
struct MenuDesign {
    std::string_view name = {};
    std::string_view caption = {};
    MenuCommand command = {};
    std::span<const MenuDesign> items = {};
};

// Where a command that runs with no window writes its messages.
struct CommandConsole {
    std::function<void(std::string_view)> error;  // the error stream, UTF-8
    bool errorIsTerminal = false;                 // a person watches it: progress may go there
};

// A command that runs with no window: its option ("--lote"), placed first on the
// command line, the operands it takes (as --help names them, "ENTRADA.csv SAIDA.csv
// [RESUMO.csv]", and how many), and what it runs with them, giving the exit status. A
// wrong number of operands is a usage error, answered before it runs.
struct ConsoleCommand {
    std::string_view option = {};
    std::string_view operands = {};
    std::size_t leastOperands = 0;
    std::size_t mostOperands = 0;
    int (*run)(std::span<const std::string> operands, const CommandConsole& console) = nullptr;
};

// How much text a box takes, where a description bounds it: characters in a box of one
// line and in each line of a box of many, and characters in a box of many lines in all.
// A paste or a keystroke beyond is refused with a message (BoxLimitMessage), so that no
// text gets in that the window cannot lay out at once. Zero: no bound.
struct BoxLimits {
    std::size_t longestLine = 0;
    std::size_t longestText = 0;
};

// What the program behind a window is called and how it answers its command line.
struct ProgramDesign {
    std::string_view command = {};  // "sarvo"
    std::string_view name = {};     // "Sarvo", as --version prints it
    std::string_view usage = {};    // what --help prints, after "Uso: <command> [opção]"
    std::span<const ConsoleCommand> consoleCommands = {};
};

struct WindowDescription {
    ProgramDesign program = {};
    std::string_view name = {};         // the window's design name
    std::string_view caption = {};
    std::string_view windowClass = {};  // the class Windows registers it under, which others find it by
    std::string_view icon = {};         // the 32-pixel icon, in the program's images/ folder
    int clientWidth = 0;               // the client area below the menu bar
    int clientHeight = 0;
    FrameDesign frame = {};
    std::span<const InputDesign> inputs = {};  // in tab order; the first has the focus at start
    PictureDesign picture = {};
    std::span<const MenuDesign> menuBar = {};  // left to right
    // Runs Calcular, Ajuda or Sobre through the window's ReadFieldText and ShowMessage;
    // Exit and None are the platform's to handle and do nothing here.
    void (*runMenuCommand)(MenuCommand command, RunWindow& window, std::string_view decimalSeparator) = nullptr;
    // The picture for the boxes as they stand.
    drawing::Drawing (*drawPicture)(RunWindow& window, std::string_view decimalSeparator) = nullptr;
    // Whether the picture follows the boxes as they are typed, or stays as drawn at start.
    bool pictureFollowsBoxes = 0;
    // Whether a box shows its quantity's tooltip as its label does (otherwise only the
    // label shows it, and the box carries it for screen readers).
    bool tooltipsOverBoxes = false;
    // Whether Enter in a box of one line runs "Calcular".
    bool enterRuns = false;
    BoxLimits boxLimits = {};
    // Whether the window can be made larger and maximised: the frame and its boxes of
    // many lines then grow with the window's height, and the picture with its width and
    // height (drawn alike across and down). It never gets smaller than its start-up size.
    bool grows = false;
    // Of the width a growing window gains, the part its frame and the frame's boxes of
    // many lines take; the picture, moved right by as much, takes the rest.
    double widthToFrame = 0;
};

// The message for a text (UTF-16, as both platforms' controls hold it) that a box of one
// line, or of many (`manyLines`), may not take under `limits`; nothing where it may.
std::optional<std::string> BoxLimitMessage(std::u16string_view text, const BoxLimits& limits, bool manyLines);

// The start-up text of a box as the user sees it: the designed numbers with the user's
// decimal separator, so that "Calcular" reads the start-up values in every locale; a
// name's or a choice's text as designed.
std::string StartupText(const InputDesign& input, std::string_view decimalSeparator);

}  // namespace sarvo::window
