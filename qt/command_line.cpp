/*
 * Decides from the command line whether the window opens. It builds a QCommandLineParser that
 * knows -h/--help, -v/--version and Qt's own window options (hidden from help), then parses the
 * arguments. The result becomes a CommandLineOutcome in one of three forms. A usage error gets
 * status 2 and a message for standard error. Help or version gets its text for standard output and
 * no window. Otherwise the outcome is left as constructed. The Qt options are accepted here only
 * so that they are not rejected, and QApplication reads them later.
 */
#include "qt/command_line.h"

#include <string>
#include <string_view>

#include <QCommandLineParser>

namespace sarvo {

namespace {

// Exit status returned for every rejected command line: unknown option, bad option value or
// unexpected argument.
constexpr int kUsageError = 2;

// Listed in the help text after the program's own usage paragraph.
constexpr std::string_view kOptions =
    "Opções:\n"
    "  -h, --help     mostra esta ajuda e sai\n"
    "  -v, --version  mostra o nome e a versão e sai\n";

// Qt's own options, which QApplication reads; those that take a value say so.
struct QtOption {
    const char* name;
    bool takesValue;
};

// Registered with the parser so they are not reported as unknown; a value-taking one consumes the
// next argument or an "=value".
constexpr QtOption kQtOptions[] = {
    {"platform", true}, {"style", true},   {"stylesheet", true}, {"qwindowgeometry", true},
    {"qwindowtitle", true}, {"display", true}, {"geometry", true}, {"reverse", false},
};

}  // namespace

CommandLineOutcome ReadCommandLine(const QStringList& arguments, const design::ProgramDesign& program) {
    const std::string command(program.command);
    QCommandLineParser parser;
    // Reads a one-dash word as one long option, so "-platform offscreen" is the option "platform"
    // rather than the letters p, l, a, and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) {
            // Giving a value name is what makes the option take a value; without it the option is
            // a plain flag.
            option.setValueName(QStringLiteral("valor"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLineOutcome outcome;
    const bool parsed = parser.parse(arguments);
    // A positional argument is refused even when parsing succeeds: "prog file.txt" parses, leaves
    // "file.txt" positional, and ends in the unexpected-argument message.
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        outcome.openWindow = false;
        outcome.exitStatus = kUsageError;
        // Messages are chosen in order: unknown options first, then other parse failures (a
        // missing value, or a value given to a flag), then positional arguments.
        if (!parser.unknownOptionNames().isEmpty()) {
            outcome.standardError = command + ": opção desconhecida: " +
                                    parser.unknownOptionNames().join(QStringLiteral(", ")).toStdString() + "\n";
        } else if (!parsed) {
            outcome.standardError = command + ": opção sem o valor que pede, ou com um valor que não pede\n";
        } else {
            outcome.standardError = command + ": argumento inesperado: " +
                                    parser.positionalArguments().join(QStringLiteral(" ")).toStdString() + "\n";
        }
        outcome.standardError += "Use \"" + command + " --help\" para ver as opções.\n";
        return outcome;
    }
    // Help wins over version: "-h -v" prints only the help.
    if (parser.isSet(help)) {
        outcome.openWindow = false;
        outcome.standardOutput = "Uso: " + command + " [opção]\n\n" + std::string(program.usage) + "\n" +
                                 std::string(kOptions);
    } else if (parser.isSet(version)) {
        outcome.openWindow = false;
        // SARVO_VERSION is joined to the neighbouring literals at compile time, so it must expand
        // to a string literal.
        outcome.standardOutput = std::string(program.name) + " " SARVO_VERSION "\n";
    }
    return outcome;
}

}  // namespace sarvo
