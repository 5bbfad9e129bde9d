/*
 * Describes Sarvo Lance to the window platform and the command line. It holds the usage text, the
 * two console commands for batch checking and design, the help and about texts, the menu handler
 * and the picture drawer; LanceWindow ties them into one WindowDescription. The Design command
 * runs as cancellable long work and types its arrangement into four boxes. The other commands go
 * to the shared handler, where Calculate writes the report and an SVG sized to list every
 * combination. DrawPicture evaluates the boxes again on each change, using the window's memo, and
 * draws into the room the window gives.
 */
#include "programs/lance/lance_window.h"

#include <memory>

#include "programs/lance/batch/batch.h"
#include "programs/lance/batch/batch_design.h"
#include "programs/lance/design_run.h"
#include "programs/lance/lance_picture.h"
#include "programs/lance/lance_run.h"
#include "platform/nbr6118/detailing_limits.h"
#include "platform/nbr6118/slenderness.h"
#include "platform/numbers/number_text.h"
#include "platform/window/message_texts.h"
#include "platform/drawing/svg_drawing.h"

namespace sarvo::lance {

namespace {

// Shown for the command's usage; it names the exit codes of both console modes.
constexpr std::string_view kUsage =
    "Abre a janela do Sarvo Lance, que verifica um pilar retangular de concreto armado\n"
    "entre dois pavimentos (NBR 6118:2023): a esbeltez, os efeitos locais de 2ª ordem\n"
    "pelos métodos do pilar-padrão e a resistência em todas as combinações, e grava\n"
    "SarvoLance.txt e SarvoLance.svg na pasta em que o programa foi aberto. Com --lote,\n"
    "verifica sem janela os pilares de um arquivo CSV, uma linha por pilar e combinação,\n"
    "e grava o resultado em outro, e em RESUMO.csv uma linha por elemento (saída 0: todas\n"
    "verificadas; 2: alguma recusada, ou erro de uso; 1: arquivo ilegível ou que não pôde\n"
    "ser gravado, ou a saída é a entrada). Com --dimensionar, dimensiona as barras de cada\n"
    "prumada do arquivo, da fundação à cobertura, e grava o quadro de pilares em RESUMO.csv\n"
    "e o seu desenho em QUADRO.svg (saída 2: algum elemento sem dimensionamento).\n";

// Far beyond any element's name, combination line or building's combinations (1000 of
// them), and far within what the window lays out at once.
constexpr window::BoxLimits kBoxLimits{400, 256 * 1024};

// Each entry gives the flag, its argument pattern, the least and the most argument counts, and the
// handler: --lote takes 2 or 3 files, --dimensionar 2 to 4, matching the bracketed optional ones.
constexpr window::ConsoleCommand kConsoleCommands[] = {
    {"--lote", "ENTRADA.csv SAIDA.csv [RESUMO.csv]", 2, 3, &RunBatchCommand},
    {"--dimensionar", "ENTRADA.csv SAIDA.csv [RESUMO.csv [QUADRO.svg]]", 2, 4, &RunDesignBatchCommand},
};

}  // namespace

// A number of the standard as the help writes it.
std::string Text(double value) { return numbers::SignificantText(value, ","); }

// "5; 6,3; 8 ou 10".
std::string StirrupsSoldText() {
    // The sizes come from the standard's table, so this text follows the table.
    std::string text;
    const std::size_t count = std::size(nbr6118::kStirrupsSold);
    for (std::size_t i = 0; i < count; ++i) {
        // No separator before the first size, " ou " before the last and "; " otherwise: three
        // sizes a, b, c read "a; b ou c", and a single size stands alone.
        text += (i == 0 ? "" : i + 1 == count ? " ou " : "; ") + Text(nbr6118::kStirrupsSold[i]);
    }
    return text;
}

// The standard's numbers are taken from the same constants the check uses and written with a
// comma, so the help follows any change to them.
std::string HelpText() {
    return window::JoinLines({
        "Altere os campos da Entrada de Dados conforme seu caso; passe o mouse por cima dos dados para ver as "
        "notações; use o separador decimal da sua configuração regional; Enter em qualquer campo de uma linha faz "
        "o mesmo que Calcular;",
        "A seção, as barras e os materiais são os do Sarvo Pilar; lex e ley são os comprimentos de flambagem "
        "(NBR 6118, 15.6) das direções x (momento Mx, altura hx) e y (My, hy);",
        "Combinações: uma por linha, um nome opcional e NSd, MxTopo, MxBase, MyTopo e MyBase, separados por "
        "espaços, tabulações ou ponto e vírgula; um bloco copiado de uma planilha serve como está: uma linha com "
        "tabulação é separada só nas tabulações, e o nome de uma célula com espaços (\"ELU1 G+Q\") continua um "
        "nome;",
        "Os momentos são os do diagrama nas duas pontas, na convenção do Sarvo Pilar (Mx = NSd·ex, positivo "
        "comprime a face x+): o mesmo sinal nas duas pontas é curvatura simples; não são os esforços de "
        "extremidade de barra de um programa de pórtico, cujo sinal muda numa das pontas;",
        "Os momentos de 1ª ordem já devem conter os efeitos globais de 2ª ordem (gama z ou P-Delta); aqui se "
        "calculam gama n (13.2.3), a esbeltez, lambda1 e alfab (15.8.2) e os efeitos locais de 2ª ordem pela "
        "curvatura aproximada (15.8.3.3.2) ou pela rigidez kapa aproximada (15.8.3.3.3), em cada direção;",
        "Gama n é aplicado aos esforços de 1ª ordem, antes dos efeitos de 2ª ordem, como nos livros-texto; "
        "aplicado aos momentos finais, aumentaria o M2d da curvatura aproximada na razão (gama n · ni + 0,5) / "
        "(ni + 0,5);",
        "Na flexão oblíqua com 2ª ordem nas duas direções, a NBR 6118 (15.8.3.3.5) indica a rigidez kapa "
        "aproximada em cada direção; com a curvatura aproximada, as observações lembram disso;",
        "Vale para pilares vinculados nas duas pontas sem cargas transversais (15.8.2 a e d), até lambda = " +
            Text(nbr6118::kLargestApproximateSlenderness) +
            "; pilares em balanço e com cargas transversais significativas não são cobertos;",
        "Em cada combinação se verificam o Topo, a Base e a seção intermediária, onde há 2ª ordem, pelo FS com N "
        "constante do Sarvo Pilar, e a envoltória mínima com 2ª ordem (15.3.2) pelo FSmín; a combinação é "
        "satisfatória quando todos são pelo menos 1;",
        "As observações de detalhamento ficam no relatório e sob o desenho; as prescrições, em vermelho, são "
        "limites da norma que o pilar não atende;",
        "Dimensionar procura as barras: com as bitolas da caixa Bitolas(mm), cada uma com o seu d', que mantém o "
        "cobrimento do estribo que o d' digitado dá à bitola fi digitada, o arranjo de menor consumo de aço que "
        "atende a todas as combinações e às prescrições da armadura longitudinal, com As até " +
            Text(100 * nbr6118::kMostSteelRatioWithLaps) +
            " % de Ac e o espaçamento livre mantido onde todas as barras se emendam na mesma seção; o consumo conta o "
            "aço comprado por metro: as barras, os estribos (o menor vendido, " + StirrupsSoldText() +
            " mm, não menor que fi/4, no maior espaçamento em centímetros inteiros) e os grampos das barras a mais de " +
            Text(nbr6118::kTieFreeReachInStirrups) + " fi t de um canto (18.2.4); numa "
        "seção quadrada, nx = ny; põe fi, nx, ny e d' nas caixas como se digitados (um Ctrl+Z desfaz os quatro), "
        "não grava nada, e diz o arranjo, os estribos e os grampos, os kg/m, o caso mais desfavorável, o que "
        "governa e as duas opções seguintes; um dimensionamento demorado mostra o andamento e pode ser cancelado;",
        "Clique em Calcular para gravar SarvoLance.txt e SarvoLance.svg; cada cálculo substitui os arquivos "
        "anteriores; o relatório traz as hipóteses do cálculo, os momentos resistentes MxRd e MyRd de cada seção e "
        "da envoltória, e uma linha por combinação no resumo;",
        "Muitos pilares de uma vez: sarvo-lance --lote ENTRADA.csv SAIDA.csv [RESUMO.csv], com as colunas "
        "Elemento, fck, fyk, Gmc, Gms, hx, hy, d', fi, nx, ny, lex, ley, Metodo (curvatura ou kapa), Combinacao, "
        "NSd, MxTopo, MxBase, MyTopo, MyBase e, se houver, Pavimento; o nome de uma coluna pode trazer a unidade "
        "entre parênteses, como a tabela de um programa de pórtico: momentos em (kN.cm) ou (kN.m), comprimentos em "
        "(cm) ou (m); SAIDA.csv traz os resultados de cada linha, com gaman, Prescricoes e Observacoes, e "
        "RESUMO.csv uma linha por elemento (Elemento e Pavimento), com o caso mais desfavorável;",
        "sarvo-lance --dimensionar ENTRADA.csv SAIDA.csv [RESUMO.csv [QUADRO.svg]] dimensiona os pilares como são "
        "construídos: cada prumada (os elementos de um Elemento) da fundação à cobertura, os pavimentos na ordem "
        "em que aparecem ou pela coluna Cota, a altura pela coluna Altura ou max(lex, ley); as barras de um "
        "pavimento continuam as de baixo quando fi, nx e ny não são maiores, senão levam arranques; cada barra é "
        "emendada em cada piso (emenda de barras comprimidas, l0 = lb, ou tracionadas, 2 lb; a compressão é "
        "avaliada pela tensão elástica da seção bruta nas barras de canto, uma aproximação); a prumada leva o "
        "menor peso de aço em gramas, emendas e arranques incluídos; um pavimento sem dimensionamento ou com seção "
        "maior que a de baixo divide a prumada; fi, nx e ny podem faltar; grava cada linha com fi, nx, ny e d' do "
        "dimensionamento, As, rho e a verificação desse arranjo (um elemento sem dimensionamento mantém os da "
        "entrada, e a saída, corrigida, pode ser dimensionada de novo), o quadro de pilares em RESUMO.csv (arranjo, "
        "estribos, grampos, emenda, kg do pavimento, kg/m, o que governa, notas, o total de cada prumada e do "
        "edifício) e o seu desenho em folhas A3 em QUADRO.svg;",
        "Clique Sair para fechar o programa.",
    });
}

// The lines of the About box, joined by the platform.
std::string AboutText() {
    return window::JoinLines({
        "Programa Sarvo Lance - Pilar entre pavimentos",
        "Versão 2: dados a seção do pilar, os comprimentos de flambagem e as combinações de cálculo, o programa "
        "calcula a esbeltez e os efeitos locais de 2ª ordem e verifica a resistência de todas as seções que "
        "podem governar; cálculo pela NBR-6118/2023; seção retangular, diagrama parábola-retângulo.",
        "Desenvolvimento: equipe do projeto Sarvo",
        "Contato: pelo repositório do projeto Sarvo",
    });
}

// Design is handled here; every other command goes to the shared program handler with the
// calculation, help and about below.
void RunMenuCommand(window::MenuCommand command, window::RunWindow& window, std::string_view decimalSeparator) {
    if (command == window::MenuCommand::Design) {
        // A member of many combinations and a large section takes seconds: the window
        // waits on it alive, and the user may stop it.
        const BoxTexts texts = window::ReadBoxTexts<kBoxCount>(window);
        // Filled by the long work; read only when the work was not cancelled.
        DesignRun run;
        // False when the user cancelled; the boxes and the picture are then left untouched.
        if (!window.RunLongWork("Dimensionando as barras do pilar...",
                                [&](window::WorkProgress& progress) { run = RunDesign(texts, decimalSeparator, &progress); })) {
            return;  // cancelled: the boxes as they were
        }
        // Only a design that found an arrangement brings texts, in the order fi, nx, ny, d'; each
        // is paired with its box's index.
        if (run.typed) {
            // Typed over as one step: the picture follows the whole arrangement, and one
            // Ctrl+Z brings the four boxes back.
            const Box boxes[] = {Box::fi, Box::nx, Box::ny, Box::dl};
            std::vector<std::pair<int, std::string>> typed;
            for (std::size_t i = 0; i < 4; ++i) {
                typed.emplace_back(static_cast<int>(boxes[i]), (*run.typed)[i]);
            }
            window.TypeFieldTexts(typed);
        }
        // Shown whether or not an arrangement was typed, so a failed design still reports why.
        window.ShowMessage(run.message.text, run.message.icon);
        return;
    }
    window::RunProgramMenuCommand(
        command, window,
        [&] {
            // Taken once, so the report and the picture carry the same version and time.
            const report::ReportStamp stamp = report::StampNow();
            return RunCalculation(window::ReadBoxTexts<kBoxCount>(window), decimalSeparator, stamp, [&](const Evaluation& evaluation) {
                    // The report's picture lists every combination: as tall as its table needs.
                    const PictureSize size = LancePictureSize(evaluation);
                    // The drawing is stamped with the element's name and the same stamp, then
                    // written as SVG text.
                    return SvgText(report::StampedPicture(LancePicture(evaluation, decimalSeparator, size),
                                                  "Sarvo Lance — " + evaluation.element, stamp));
                });
        },
        &HelpText, &AboutText);
}

// Evaluates the boxes again on each change and draws the result into the room the window has now.
drawing::Drawing DrawPicture(window::RunWindow& window, std::string_view decimalSeparator) {
    // The picture follows every keystroke: a changed line is the only combination checked
    // again, on the window's own memo (its one thread draws it).
    const auto evaluation = std::make_unique<Evaluation>();
    // The window's memo keeps unchanged combinations from being checked again; only the window's
    // one thread draws, so it is the only user.
    Evaluate(window::ReadBoxTexts<kBoxCount>(window), decimalSeparator, *evaluation,
             &window.ProgramState<CombinationMemo>());
    // The room grows with the window; LancePicture never draws smaller than 588 x 505.
    const window::PictureRoom room = window.PictureRoomGiven();
    return LancePicture(*evaluation, decimalSeparator, {room.width, room.height});
}

// Built once as a constant and returned by reference to the platform.
const window::WindowDescription& LanceWindow() {
    static constexpr window::WindowDescription kWindow{
        .program = {.command = "sarvo-lance", .name = "Sarvo Lance", .usage = kUsage, .consoleCommands = kConsoleCommands},
        .name = "frmLance",
        .caption = "Sarvo Lance",
        .windowClass = "SarvoLanceWindow",
        .icon = "sarvo-lance-32.png",
        .clientWidth = 7020 + 8820 + 120,
        .clientHeight = 120 + 7575 + 120,
        .frame = kFrame,
        .inputs = kInputs,
        .picture = kPicture,
        .menuBar = kMenuBar,
        .runMenuCommand = &RunMenuCommand,
        .drawPicture = &DrawPicture,
        .pictureFollowsBoxes = true,
        .tooltipsOverBoxes = true,
        .enterRuns = true,
        .boxLimits = kBoxLimits,
        .grows = true,
        .widthToFrame = 0.5,  // half the width gained to the combinations, half to the picture
    };
    // The same description on every call, since it is a function-local static.
    return kWindow;
}

}  // namespace sarvo::lance
