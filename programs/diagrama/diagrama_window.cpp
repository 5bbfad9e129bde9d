/*
 * Supplies the diagram program's window: its help and about texts, its menu-command handler and
 * its live-picture drawer, all wired into one description. The menu handler and the drawer both
 * read the eleven box texts in tab order and pass them on with the user's decimal separator. The
 * calculation path runs the whole check and turns the evaluated diagram into SVG text for the
 * file. DrawPicture evaluates the same boxes into a heap Evaluation and returns the drawing
 * itself, so the window and the file show the same picture.
 */
#include "programs/diagrama/diagrama_window.h"

#include <memory>

#include "programs/diagrama/diagrama_picture.h"
#include "programs/diagrama/diagrama_run.h"
#include "platform/nbr6118/concrete.h"
#include "platform/numbers/number_text.h"
#include "platform/window/message_texts.h"
#include "platform/drawing/svg_drawing.h"

namespace sarvo::diagrama {

namespace {

// Usage text for the command line, placed in the program part of the window description.
constexpr std::string_view kUsage =
    "Abre a janela do Sarvo Diagrama, que desenha o diagrama de interação NRd x MRd de uma\n"
    "seção retangular de concreto armado (NBR 6118:2023, domínios 1 a 5), verifica o par\n"
    "de cálculo NSd e MSd pelo fator de segurança FS e grava SarvoDiagrama.txt e\n"
    "SarvoDiagrama.svg na pasta em que o programa foi aberto.\n";

}  // namespace

// A paragraph a line: the box wraps them to its width, so no sentence breaks midway.
std::string HelpText() {
    // The threshold class from which the concrete stress reduction applies, formatted once with a
    // comma. It is used both in the class name and in the formula, so the help always matches the
    // model's constant.
    const std::string etacFrom = numbers::SignificantText(nbr6118::kEtacFromFck, ",");
    return window::JoinLines({
        "Altere os campos da Entrada de Dados conforme seu caso;",
        "Passe o mouse por cima dos dados para ver as notações;",
        "Use o separador decimal da sua configuração regional;",
        "Use TAB para mudar os campos de entrada de dados;",
        "As1 (face superior) e As2 (face inferior) são a soma das barras da camada;",
        "O desenho mostra o diagrama de interação NRd x MRd da seção, domínios 1 a 5 nas duas faces, e "
        "acompanha os dados enquanto são digitados;",
        "N é positivo na compressão; M é tomado no meio da altura e é positivo quando comprime a face "
        "superior; os domínios desse lado são nomeados;",
        "O concreto segue a NBR 6118:2023: alfac, lambda, Epc2 e Epcu vêm do fck;",
        "Acima de C" + etacFrom + " a tensão do concreto é reduzida por etac = (" + etacFrom + "/fck)^(1/3);",
        "Usa-se o bloco retangular em todos os domínios, e o concreto ocupado pelas barras não é descontado;",
        "FS é o fator que leva NSd e MSd, juntos, até a curva exata, achado por bissecção até a precisão da "
        "máquina; o arranjo é satisfatório se FS >= 1;",
        "NSd e MSd já devem conter o momento mínimo e os efeitos de segunda ordem do projeto da peça; aqui "
        "se verifica apenas a resistência da seção;",
        "Para pilares sob flexão composta oblíqua, com a envoltória mínima, use o Sarvo Pilar;",
        "Para um pilar entre pavimentos, com a esbeltez, os efeitos locais de 2ª ordem e todas as "
        "combinações, use o Sarvo Lance;",
        "Clique em Calcular para gravar SarvoDiagrama.txt e SarvoDiagrama.svg;",
        "Cada cálculo substitui os arquivos anteriores;",
        "Clique Sair para fechar o programa;",
        "Fale conosco em caso de dúvidas.",
    });
}

std::string AboutText() {
    return window::JoinLines({
        "Programa Sarvo Diagrama Flexão Composta Normal",
        "Versão 2: dados fck, fyk, Gamac, Gamas, bw, h, d', As1, As2, NSd e MSd, o programa desenha o diagrama "
        "de interação NRd x MRd da seção e verifica o par de cálculo pelo fator de segurança FS na direção de NSd "
        "e MSd; cálculo pela NBR-6118/2023, domínios 1 a 5; seção retangular.",
        "Revisão: 1.0 13/12/2026",
        "Desenvolvimento: equipe do projeto Sarvo",
        "Contato: pelo repositório do projeto Sarvo",
    });
}

// Hands the shared family handler three things: a calculation callback, and the help and about
// functions. The callback runs only when the handler chooses Calcular.
void RunMenuCommand(window::MenuCommand command, window::RunWindow& window, std::string_view decimalSeparator) {
    window::RunProgramMenuCommand(
        command, window,
        [&] {
            // The boxes are read when the command runs, so the calculation uses exactly what is
            // typed at that moment.
            return RunCalculation(
                window::ReadBoxTexts<kBoxCount>(window), decimalSeparator,
                [decimalSeparator](const Evaluation& evaluation) {
                    // This is the same DiagramPicture the live window draws, so the saved SVG
                    // matches the screen.
                    return SvgText(DiagramPicture(evaluation, decimalSeparator));
                });
        },
        &HelpText, &AboutText);
}

drawing::Drawing DrawPicture(window::RunWindow& window, std::string_view decimalSeparator) {
    // The diagram is some forty kilobytes: kept off the stack.
    const auto evaluation = std::make_unique<Evaluation>();
    // When a box breaks a rule, the evaluation carries that rule, and the picture shows it in
    // place of the check.
    Evaluate(window::ReadBoxTexts<kBoxCount>(window), decimalSeparator, *evaluation);
    return DiagramPicture(*evaluation, decimalSeparator);
}

const window::WindowDescription& DiagramaWindow() {
    // Client width is 4920 + 7200 + 120 = 12240: the picture's left edge, then its width, then a
    // right margin. Height is 120 + 7200 + 120 = 7440: the picture with a margin above and below.
    static constexpr window::WindowDescription kWindow{
        .program = {.command = "sarvo-diagrama", .name = "Sarvo Diagrama", .usage = kUsage},
        .name = "frmDiagrama",
        .caption = "Sarvo Diagrama",
        .windowClass = "SarvoDiagramaWindow",
        .icon = "sarvo-diagrama-32.png",
        .clientWidth = 4920 + 7200 + 120,
        .clientHeight = 120 + 7200 + 120,
        .frame = kFrame,
        .inputs = kInputs,
        .picture = kPicture,
        .menuBar = window::kMenuBar,  // the family's menus; the commands below are this program's
        .runMenuCommand = &RunMenuCommand,
        .drawPicture = &DrawPicture,
        .pictureFollowsBoxes = true,
    };
    // A reference to a function-local static, valid for the rest of the program.
    return kWindow;
}

}  // namespace sarvo::diagrama
