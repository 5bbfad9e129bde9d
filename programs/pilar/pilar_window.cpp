/*
 * Gives the window description its help, about and usage texts and the two callbacks that turn the
 * fifteen boxes into results. RunMenuCommand hands the shared menu runner a calculation that reads
 * the boxes, takes one stamp and passes RunCalculation a picture maker that draws, stamps and
 * serialises the section. DrawPicture evaluates the same boxes and draws them with no stamp and no
 * files. PilarWindow gathers the frame, the inputs, the picture, the family's menus and these
 * callbacks into one static description.
 */
#include "programs/pilar/pilar_window.h"

#include <memory>

#include "programs/pilar/pilar_picture.h"
#include "programs/pilar/pilar_run.h"
#include "platform/nbr6118/column_design.h"
#include "platform/nbr6118/concrete.h"
#include "platform/numbers/number_text.h"
#include "platform/window/message_texts.h"
#include "platform/drawing/svg_drawing.h"

namespace sarvo::pilar {

namespace {

// Goes into the description's program usage, not into the help box; it describes the run as the
// help does but in one block with its own line breaks.
constexpr std::string_view kUsage =
    "Abre a janela do Sarvo Pilar, que verifica um pilar retangular de concreto armado\n"
    "sob flexão composta oblíqua (NBR 6118:2023, diagrama parábola-retângulo): o contorno\n"
    "resistente em NRd = NSd, o fator de segurança dos momentos e o da envoltória mínima,\n"
    "e grava SarvoPilar.txt e SarvoPilar.svg na pasta em que o programa foi aberto.\n";

}  // namespace

// A paragraph a line: the box wraps them to its width, so no sentence breaks midway.
// A number of the standard as the help writes it.
std::string Text(double value) { return numbers::SignificantText(value, ","); }

// "NSd·(1,5 + 0,03·hx)".
std::string MinimumMomentText(std::string_view side) {
    // Takes the numbers from the library's constants rather than writing them out, unlike the
    // Mxmin and Mymin tooltips, which spell the formula literally; numbers are always written with
    // a comma here.
    return "NSd·(" + Text(nbr6118::kMinimumEccentricity) + " + " + Text(nbr6118::kMinimumEccentricityPerDepth) + "·" +
           std::string(side) + ")";
}

// Each string becomes one line through JoinLines; the help takes no separator, so every number
// built into it by Text uses a comma whatever the user's regional setting.
std::string HelpText() {
    return window::JoinLines({
        "Altere os campos da Entrada de Dados conforme seu caso;",
        "Passe o mouse por cima dos dados para ver as notações;",
        "Use o separador decimal da sua configuração regional;",
        "Use TAB para mudar os campos de entrada de dados; Enter em qualquer campo faz o mesmo que Calcular;",
        "As barras, todas de diâmetro fi, ficam a d' das faces: nx em cada face paralela a x e ny em cada "
        "face paralela a y, cantos incluídos;",
        "Os eixos partem do centro da seção: x ao longo de hx, y ao longo de hy;",
        "NSd é positivo na compressão; MxSd = NSd·ex gira em torno do eixo y e é positivo quando comprime a "
        "face x+; MySd = NSd·ey gira em torno do eixo x e é positivo quando comprime a face y+; visto de "
        "cima, com x para a direita e y para cima, MxSd > 0 e MySd > 0 comprimem o canto de cima à direita;",
        "O desenho mostra a seção com a linha neutra do plano resistente e o contorno resistente em NRd = "
        "NSd, e acompanha os dados enquanto são digitados;",
        "FS é o fator que leva MxSd e MySd, juntos, até o contorno exato, com N constante: é um fator sobre "
        "os momentos, não sobre as cargas; se N crescer junto com os momentos, a reserva é menor (veja ni e "
        "NSd/Nc no relatório);",
        "A envoltória mínima é a elipse de semieixos M1x = " + MinimumMomentText("hx") + " e M1y = " +
            MinimumMomentText("hy") + ", os momentos mínimos de 1ª ordem (11.3.3.4.3);",
        "digite Mxmín e Mymín quando a envoltória mínima com os efeitos de 2ª ordem (15.3.2) for a que vale; "
        "FSmín é o fator dessa elipse até o contorno e só se aplica com NSd > 0;",
        "MxSd e MySd já devem conter os efeitos de segunda ordem e o coeficiente gama n das seções pequenas; "
        "aqui se verifica apenas a resistência da seção; para um pilar entre pavimentos, com a esbeltez, os "
        "efeitos locais de 2ª ordem e todas as combinações, use o Sarvo Lance;",
        "O concreto segue o diagrama parábola-retângulo da NBR 6118:2023, de pico " + Text(nbr6118::kPlateauFactor) +
            "·etac·fcd, com Epc2, Epcu e n vindos do fck; acima de C" + Text(nbr6118::kEtacFromFck) +
            " a tensão é reduzida por etac = (" + Text(nbr6118::kEtacFromFck) +
            "/fck)^(1/3); o concreto ocupado pelas barras é descontado; o bloco retangular do Sarvo Diagrama "
            "simplifica este diagrama;",
        "Aprox é a verificação aproximada da norma (17.2.5.2) com alfa = " + Text(nbr6118::kApproximateCheckExponent) +
            ", só no relatório; alfa = 1 é a "
        "simplificação a favor da segurança;",
        "As observações de detalhamento (diâmetros, taxas, espaçamentos, cobrimento e dimensões mínimas) não "
        "entram no veredito de resistência e ficam no relatório e sob o desenho; as prescrições, em vermelho, "
        "são limites da norma que o pilar não atende;",
        "Clique em Calcular para gravar SarvoPilar.txt e SarvoPilar.svg;",
        "Cada cálculo substitui os arquivos anteriores;",
        "Clique Sair para fechar o programa;",
        "Fale conosco em caso de dúvidas.",
    });
}

// Fixed lines only; nothing here depends on the boxes or the separator.
std::string AboutText() {
    return window::JoinLines({
        "Programa Sarvo Pilar Flexão Composta Oblíqua",
        "Versão 2: dados fck, fyk, Gamac, Gamas, hx, hy, d', fi, nx, ny, NSd, MxSd, MySd e a envoltória "
        "mínima, o programa traça o contorno resistente em NRd = NSd e verifica os momentos de cálculo e a "
        "envoltória mínima pelos fatores de segurança FS e FSmín; cálculo pela NBR-6118/2023, domínios 1 a 5; "
        "seção retangular, diagrama parábola-retângulo.",
        "Revisão: 1.0 13/12/2026",
        "Desenvolvimento: equipe do projeto Sarvo",
        "Contato: pelo repositório do projeto Sarvo",
    });
}

// The calculation, help and about are handed over together; which one runs for `command` is
// decided inside RunProgramMenuCommand.
void RunMenuCommand(window::MenuCommand command, window::RunWindow& window, std::string_view decimalSeparator) {
    window::RunProgramMenuCommand(
        command, window,
        [&] {
            // One stamp for the whole run, so the report written by RunCalculation and the picture
            // stamped by the lambda below carry the same time.
            const report::ReportStamp stamp = report::StampNow();
            // ReadBoxTexts returns the kBoxCount texts in tab order, the order Box indexes and the
            // header's static_assert checks; the picture lambda is called by RunCalculation only
            // for an evaluation that broke no rule, after the report is written.
            return RunCalculation(window::ReadBoxTexts<kBoxCount>(window), decimalSeparator, stamp, [&](const Evaluation& evaluation) {
                    // Draws with the user's separator, adds the program name and the run's stamp
                    // to the drawing, then turns it into the SVG bytes written as the picture
                    // file.
                    return SvgText(report::StampedPicture(PilarPicture(evaluation, decimalSeparator), "Sarvo Pilar", stamp));
                });
        },
        &HelpText, &AboutText);
}

// Called to redraw as the boxes change (pictureFollowsBoxes); it writes nothing and takes no
// stamp, so only Calcular produces files.
drawing::Drawing DrawPicture(window::RunWindow& window, std::string_view decimalSeparator) {
    // The evaluation lives on the heap and is freed when the function returns, after the drawing
    // has been made from it.
    const auto evaluation = std::make_unique<Evaluation>();
    // A broken rule is not checked here: Evaluate records it in the evaluation and PilarPicture
    // draws it in place of, or alongside, the section.
    Evaluate(window::ReadBoxTexts<kBoxCount>(window), decimalSeparator, *evaluation);
    return PilarPicture(*evaluation, decimalSeparator);
}

// The function-local static is built once, so the returned reference stays valid for the whole
// program.
const window::WindowDescription& PilarWindow() {
    // Client size in the same units as the places, 15 to a pixel per the picture's 720 x 505:
    // width 4920 + 10800 + 120 = 15840 is the picture's left edge, its width and a 120 margin;
    // height 120 + 7575 + 120 = 7815 is its top, its height and the same margin.
    static constexpr window::WindowDescription kWindow{
        .program = {.command = "sarvo-pilar", .name = "Sarvo Pilar", .usage = kUsage},
        .name = "frmPilar",
        .caption = "Sarvo Pilar",
        .windowClass = "SarvoPilarWindow",
        .icon = "sarvo-pilar-32.png",
        .clientWidth = 4920 + 10800 + 120,
        .clientHeight = 120 + 7575 + 120,
        .frame = kFrame,
        .inputs = kInputs,
        .picture = kPicture,
        .menuBar = window::kMenuBar,  // the family's menus; the commands above are this program's
        .runMenuCommand = &RunMenuCommand,
        .drawPicture = &DrawPicture,
        .pictureFollowsBoxes = true,
        .tooltipsOverBoxes = true,
        .enterRuns = true,
    };
    return kWindow;
}

}  // namespace sarvo::pilar
