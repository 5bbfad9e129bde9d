#include "qt/command_line.h"

#include <QCommandLineParser>

namespace sarvo {

namespace {

constexpr int kUsageError = 2;

constexpr const char* kUsage =
    "Uso: sarvo [opção]\n"
    "\n"
    "Abre a janela do Sarvo, que calcula NRd, MRd e a excentricidade e de uma seção\n"
    "retangular de concreto armado sob flexão composta normal (NBR 6118:2023, domínios\n"
    "3 e 4) e grava a tabela em Sarvo.txt, na pasta em que o programa foi aberto.\n"
    "\n"
    "Opções:\n"
    "  -h, --help     mostra esta ajuda e sai\n"
    "  -v, --version  mostra o nome e a versão e sai\n";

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

CommandLineOutcome ReadCommandLine(const QStringList& arguments) {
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

    CommandLineOutcome outcome;
    const bool parsed = parser.parse(arguments);
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        outcome.openWindow = false;
        outcome.exitStatus = kUsageError;
        if (!parser.unknownOptionNames().isEmpty()) {
            outcome.standardError = "sarvo: opção desconhecida: " +
                                    parser.unknownOptionNames().join(QStringLiteral(", ")).toStdString() + "\n";
        } else if (!parsed) {
            outcome.standardError = "sarvo: opção sem o valor que pede, ou com um valor que não pede\n";
        } else {
            outcome.standardError = "sarvo: argumento inesperado: " +
                                    parser.positionalArguments().join(QStringLiteral(" ")).toStdString() + "\n";
        }
        outcome.standardError += "Use \"sarvo --help\" para ver as opções.\n";
        return outcome;
    }
    if (parser.isSet(help)) {
        outcome.openWindow = false;
        outcome.standardOutput = kUsage;
    } else if (parser.isSet(version)) {
        outcome.openWindow = false;
        outcome.standardOutput = "Sarvo " SARVO_VERSION "\n";
    }
    return outcome;
}

}  // namespace sarvo
