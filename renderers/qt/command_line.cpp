#include "renderers/qt/command_line.h"

#include <QCommandLineParser>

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

}  // namespace

command_line::CommandLineOutcome ReadCommandLine(const QStringList& arguments, const window::ProgramDesign& program) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) {
            option.setValueName(QStringLiteral("valor"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    command_line::CommandLineOutcome outcome;
    const bool parsed = parser.parse(arguments);
    if (!parser.unknownOptionNames().isEmpty()) {
        return command_line::UsageError(program,
                          "opção desconhecida: " + parser.unknownOptionNames().join(QStringLiteral(", ")).toStdString());
    }
    if (!parsed) {
        return command_line::UsageError(program, "opção sem o valor que pede, ou com um valor que não pede");
    }
    if (!parser.positionalArguments().isEmpty()) {
        return command_line::UsageError(program,
                          "argumento inesperado: " + parser.positionalArguments().join(QStringLiteral(" ")).toStdString());
    }
    if (parser.isSet(help)) {
        outcome.openWindow = false;
        outcome.standardOutput = command_line::UsageText(program);
    } else if (parser.isSet(version)) {
        outcome.openWindow = false;
        outcome.standardOutput = command_line::VersionText(program);
    }
    return outcome;
}

}  // namespace sarvo::qt
