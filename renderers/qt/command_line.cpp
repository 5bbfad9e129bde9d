/*
 * Reads the command line by hand. Qt's window options and their values are skipped, left for
 * QApplication to read. Every other argument after the program's name is kept in order and handed
 * to command_line::ReadArguments, which settles help, version or a usage error. Some misuse ends
 * at once as a usage error: a value-taking Qt option with no value, a value given to the flag
 * option, or an "=value" given to help or version.
 */
#include "renderers/qt/command_line.h"

#include <string>
#include <vector>

namespace sarvo::qt {

namespace {

// Qt's own options, which QApplication reads; those that take a value say so.
struct QtOption {
    const char* name;
    bool takesValue;
};

constexpr QtOption kQtOptions[] = {
    {"platform", true}, {"style", true},   {"stylesheet", true}, {"qwindowgeometry", true},
    {"qwindowtitle", true}, {"display", true}, {"geometry", true}, {"reverse", false},
};

// Compares the name, dashes already stripped, with each entry in turn; the comparison is
// case-sensitive, and any other name gives null.
const QtOption* QtOptionNamed(const QString& name) {
    for (const QtOption& option : kQtOptions) {
        if (name == QLatin1String(option.name)) {
            return &option;
        }
    }
    return nullptr;
}

}  // namespace

// Qt's options are set aside with their values (-platform offscreen, --style=Fusion);
// what is left is read as on every platform.
command_line::CommandLineOutcome ReadCommandLine(const QStringList& arguments, const window::ProgramDesign& program) {
    const auto wrongValue = [&] {
        return command_line::UsageError(program, "opção sem o valor que pede, ou com um valor que não pede");
    };
    std::vector<std::string> family;
    // Starts at 1 to skip the program's name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A word without a leading dash, or a lone "-", is kept as it is for ReadArguments to
        // judge.
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            family.push_back(argument.toStdString());
            continue;
        }
        // One or two dashes are stripped, so "-style", "--style" and "--style=Fusion" all give the
        // name "style".
        const QString named = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = named.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? named : named.left(equals);
        if (const QtOption* qt = QtOptionNamed(name)) {
            // With no "=", the next argument is the value and is skipped: "-platform offscreen"
            // skips "offscreen". A trailing "-platform" runs past the end and is refused.
            if (qt->takesValue && equals < 0 && ++i >= arguments.size()) {
                return wrongValue();
            }
            // A flag option given a value, such as "--reverse=1", is refused.
            if (!qt->takesValue && equals >= 0) {
                return wrongValue();
            }
            continue;
        }
        // Help and version take no value, so "--help=x" or "-v=1" is refused here.
        if (equals >= 0 && (name == QLatin1String("h") || name == QLatin1String("help") ||
                            name == QLatin1String("v") || name == QLatin1String("version"))) {
            return wrongValue();
        }
        family.push_back(argument.toStdString());
    }
    // Only the arguments that are not Qt options reach this call, in their original order.
    return command_line::ReadArguments(family, program);
}

}  // namespace sarvo::qt
