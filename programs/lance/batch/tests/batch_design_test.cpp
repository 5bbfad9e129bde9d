// "--dimensionar" over a building's file: the worked designs D1 to D8 as elements of one
// file, the element's rules (rows that differ, a refused row, a bad Bitolas), and
// RESUMO.csv in both dialects.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/column_picture/column_picture.h"
#include "programs/lance/batch/batch.h"
#include "programs/lance/batch/batch_design.h"
#include "programs/lance/batch/csv_records.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace sarvo::lance {
namespace {

using namespace sarvo::testing;

struct DesignRunResult {
    int status;
    std::string errors;
};

DesignRunResult Design(const std::string& input, std::optional<std::string> summary = std::nullopt) {
    DesignRunResult run{0, {}};
    const window::CommandConsole console{[&run](std::string_view text) { run.errors += text; }, false};
    run.status = RunDesignBatch(input, "out.csv", summary, console, 2);
    return run;
}

// The fields of a line of ';', unquoted.
std::vector<std::string> Fields(const std::string& line) {
    CsvRecord record;
    record.raw = line;
    SplitFields(record, ';', 1 << 20);
    return record.Fields();
}

const std::string kHeader =
    "Elemento;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;Metodo;Combinacao;NSd;MxTopo;MxBase;MyTopo;MyBase;Bitolas";

TEST(DesignBatch, TheWorkedDesignsAsABuildingsElements) {
    ScratchFolder folder;
    const std::string d1 = "D1;25;500;1,4;1,15;20;50;4;16;2;2;280;280;curvatura;";
    const std::string d2 = "D2;25;500;1,4;1,15;20;50;4;16;2;2;280;280;kapa;";
    const std::string d7 = "D7;25;500;1,4;1,15;20;50;4;16;2;2;280;280;curvatura;";
    WriteBytes("in.csv",
               kHeader + "\r\n" +
                   d1 + "ELU1;1200;3000;-1500;6000;2000;\r\n" +
                   d2 + "ELU1;1200;3000;-1500;6000;2000;\r\n" +
                   "D3;30;500;1,4;1,15;20;40;4;16;2;2;400;400;curvatura;C1;840;2000;2000;0;0;\r\n" +
                   d1 + "ELU2;900;1000;1000;0;0;\r\n" +
                   "D4;60;500;1,4;1,15;30;30;4,5;20;2;2;650;650;kapa;C1;2500;5000;2500;-3000;-3000;\r\n" +
                   "D5;25;500;1,4;1,15;18;50;4;16;2;2;280;280;curvatura;C1;1200;3000;-1500;6000;2000;\r\n" +
                   "D6;25;500;1,4;1,15;20;20;4;16;2;2;280;280;curvatura;C1;1000;3000;0;0;0;\r\n" +
                   d7 + "ELU1;1200;3000;-1500;6000;2000;16 20\r\n" +
                   "D8;25;500;1,4;1,15;30;30;4;16;2;2;300;300;curvatura;C1;-300;2000;1000;0;0;\r\n" +
                   "D8;25;500;1,4;1,15;30;30;4;16;2;2;300;300;curvatura;C2;800;1500;-1500;1500;-1500;\r\n" +
                   d1 + "ELU3;1500;0;0;0;0;\r\n" + d2 + "ELU2;900;1000;1000;0;0;\r\n" + d2 + "ELU3;1500;0;0;0;0;\r\n" +
                   "D3;30;500;1,4;1,15;20;40;4;16;2;2;400;400;curvatura;C2;840;0;0;7000;-3500;\r\n" +
                   d7 + "ELU2;900;1000;1000;0;0;16 20\r\n" + d7 + "ELU3;1500;0;0;0;0;16 20\r\n");
    const DesignRunResult run = Design("in.csv");
    EXPECT_EQ(run.status, kBatchRowsRefused) << run.errors;  // D4 and D6 have no design
    const std::vector<std::string> lines = SplitCrLfLines(ReadBytes("out.csv"));
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_TRUE(lines[0].ends_with(";Bitolas;As (cm2);rho (%);lambdax;lambday;M2dx;M2dy;Mxint;Myint;FSTopo;FSBase;FSInt;"
                                   "Mxmin;Mymin;FSmin;Resultado;gaman;Prescricoes;Observacoes"));
    const struct {
        const char* element;
        const char* dl;
        const char* fi;
        const char* nx;
        const char* ny;
    } designs[] = {{"D1", "4", "16", "2", "5"},   {"D2", "4,2", "20", "2", "3"}, {"D3", "3,825", "12,5", "2", "4"},
                   {"D5", "4", "16", "2", "5"},   {"D7", "4", "16", "2", "5"},   {"D8", "4,2", "20", "2", "2"}};
    for (const std::string& line : std::vector<std::string>(lines.begin() + 1, lines.end())) {
        const std::vector<std::string> f = Fields(line);
        const auto design = std::find_if(std::begin(designs), std::end(designs), [&](const auto& d) { return f[0] == d.element; });
        if (design == std::end(designs)) {
            EXPECT_TRUE(f[0] == "D4" || f[0] == "D6") << line;
            // fi, nx, ny and d' as the file had them, to be mended and designed again
            EXPECT_EQ(f[7] + " " + f[8] + " " + f[9] + " " + f[10], f[0] == "D4" ? "4,5 20 2 2" : "4 16 2 2") << line;
            EXPECT_NE(line.find("Nenhum arranjo com as bitolas"), std::string::npos) << line;
            continue;
        }
        EXPECT_EQ(std::vector<std::string>(f.begin() + 7, f.begin() + 11),
                  (std::vector<std::string>{design->dl, design->fi, design->nx, design->ny}))
            << line;
        EXPECT_EQ(f[f.size() - 4], "satisfatória") << line;
    }
    EXPECT_NE(lines[5].find("O mais pesado, 4 barras de 32 mm (nx = 2, ny = 2), As = 32,17 cm², dá FS = 0,536 em C1, "
                            "seção intermediária."),
              std::string::npos)
        << lines[5];
}

// An element is designed from all its rows, which must agree; a row that breaks a rule
// refuses its element; with no Pavimento and no fi, nx, ny columns these are appended.
TEST(DesignBatch, TheElementsRules) {
    ScratchFolder folder;
    const std::string header = "Elemento;Pavimento;fck;fyk;Gmc;Gms;hx;hy;d';lex;ley;Metodo;Combinacao;NSd;MxTopo;"
                               "MxBase;MyTopo;MyBase;Bitolas\r\n";
    const std::string member = "25;500;1,4;1,15;20;50;4;280;280;curvatura;";
    WriteBytes("in.csv", header +
                             "P1;T\xE9rreo;" + member + "ELU1;1200;3000;-1500;6000;2000;\r\n" +  // line 2
                             "P1;1\xBA;" + member + "ELU1;1200;3000;-1500;6000;2000;\r\n" +     // another storey
                             "P1;T\xE9rreo;30;500;1,4;1,15;20;50;4;280;280;curvatura;E;900;0;0;0;0;\r\n" +  // line 4
                             "P2;T\xE9rreo;" + member + "E;1200;3000;-1500;6000;2000;\r\n" +
                             "P2;T\xE9rreo;" + member + "E;1200;3000;-1500;6000;x;\r\n" +               // line 6
                             "P3;T\xE9rreo;" + member + "E;1200;3000;-1500;6000;2000;10 12.5\r\n");
    const DesignRunResult run = Design("in.csv");
    EXPECT_EQ(run.status, kBatchRowsRefused);
    const std::vector<std::string> lines = SplitCrLfLines(ReadBytes("out.csv"));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_TRUE(lines[0].ends_with(";Bitolas;fi;nx;ny;As (cm2);rho (%);lambdax;lambday;M2dx;M2dy;Mxint;Myint;FSTopo;"
                                   "FSBase;FSInt;Mxmin;Mymin;FSmin;Resultado;gaman;Prescricoes;Observacoes"));
    const std::string differ = "Elemento P1 (pavimento T\xE9rreo): dados da se\xE7\xE3o diferentes nas linhas 2 e 4.";
    EXPECT_NE(lines[1].find(differ), std::string::npos) << lines[1];
    EXPECT_NE(lines[3].find(differ), std::string::npos) << lines[3];
    EXPECT_NE(lines[2].find(";satisfat\xF3ria;"), std::string::npos) << lines[2];  // P1 of the other storey
    EXPECT_NE(lines[4].find("Elemento P2 (pavimento T\xE9rreo) sem dimensionamento: veja a linha 6."), std::string::npos)
        << lines[4];
    EXPECT_NE(lines[5].find("Valor inv\xE1lido em MyBase."), std::string::npos) << lines[5];
    EXPECT_NE(lines[6].find("Bitolas: use di\xE2metros de 5 a 40 mm"), std::string::npos) << lines[6];
}

// What spreadsheets and people put in a building's file: a row that does not match the
// header, whatever the cause, refuses its element, which is never designed from its other
// rows alone; names alike but for their ends' blanks are one element; a number whose
// decimal mark is in doubt is refused. Each row's bars and result, record by record.
TEST(DesignBatch, EachFaultRefusesItsElement) {
    const std::string d1 = "D1;25;500;1,4;1,15;20;50;4;16;2;2;280;280;curvatura;";
    const std::string seeLine3 = "Elemento D1 sem dimensionamento: veja a linha 3.";
    const struct {
        const char* what;
        std::string rows;
        std::vector<std::string> endings;  // of each row's bars (d', fi, nx, ny) and Resultado
    } cases[] = {
        {"the empty last cell of a row left without its ';'",
         d1 + "ELU1;1200;3000;-1500;6000;2000;\r\n" + d1 + "ELU3;1500;0;0;0;0\r\n" + d1 + "ELU2;900;1000;1000;0;0;\r\n",
         {"4 16 2 2 " + seeLine3, "4 16 2 2 Linha com 20 campos; esperados 21.", "4 16 2 2 " + seeLine3}},
        {"Bitolas with a ';' unquoted",
         d1 + "ELU1;1200;3000;-1500;6000;2000;\r\n" + d1 + "ELU3;1500;0;0;0;0;16;20\r\n",
         {"4 16 2 2 " + seeLine3, "4 16 2 2 Linha com 22 campos; esperados 21."}},
        {"the same name with a blank at its end: one element, designed from all its rows",
         d1 + "ELU1;1200;3000;-1500;6000;2000;\r\nD1 " + d1.substr(2) + "ELU2;900;1000;1000;0;0;\r\n" + d1 +
             "ELU3;1500;0;0;0;0;\r\n",
         {"4 16 2 5 satisfatória", "4 16 2 5 satisfatória", "4 16 2 5 satisfatória"}},
        {"empty fi, nx and ny cells are no bars: d' is for 10 mm, and 4 cm for 16 mm keeps its cover",
         "D1;25;500;1,4;1,15;20;50;3,7;;;;280;280;curvatura;ELU1;1200;3000;-1500;6000;2000;\r\n"
         "D1;25;500;1,4;1,15;20;50;3,7; ;;;280;280;curvatura;ELU3;1500;0;0;0;0;\r\n",
         {"4 16 2 5 satisfatória", "4 16 2 5 satisfatória"}},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        WriteBytes("in.csv", kHeader + "\r\n" + c.rows);
        const DesignRunResult run = Design("in.csv");
        const bool designed = c.endings.front().ends_with("satisfatória");
        EXPECT_EQ(run.status, designed ? kBatchAllChecked : kBatchRowsRefused) << c.what;
        const std::vector<std::string> lines = SplitCrLfLines(ReadBytes("out.csv"));
        ASSERT_EQ(lines.size(), c.endings.size() + 1) << c.what;
        const std::size_t verdict = Fields(lines[0]).size() - 4;  // Resultado
        for (std::size_t i = 0; i < c.endings.size(); ++i) {
            const std::vector<std::string> f = Fields(lines[i + 1]);
            EXPECT_EQ(f[7] + " " + f[8] + " " + f[9] + " " + f[10] + " " + f[verdict], c.endings[i]) << c.what;
        }
    }
}

// The engineer's loop: design, mend what was refused in SAIDA, design SAIDA again. The
// program's own columns are replaced in place, never appended twice, and a file designed
// again gives the same bytes.
TEST(DesignBatch, DesigningItsOwnOutputAgain) {
    ScratchFolder folder;
    const std::string d1 = "D1;25;500;1,4;1,15;20;50;4;16;2;2;280;280;curvatura;";
    // P9's lex gives lambda 155: refused, its bars kept.
    WriteBytes("in.csv", kHeader + "\r\n" + d1 + "ELU1;1200;3000;-1500;6000;2000;\r\n" + d1 + "ELU3;1500;0;0;0;0;\r\n" +
                             "P9;25;500;1,4;1,15;20;50;4;16;2;5;900;280;curvatura;C1;800;0;0;0;0;\r\n");
    EXPECT_EQ(Design("in.csv").status, kBatchRowsRefused);
    std::string first = ReadBytes("out.csv");
    EXPECT_NE(first.find("P9;25;500;1,4;1,15;20;50;4;16;2;5;900;"), std::string::npos) << first;
    // --lote's output too, designed: its results replaced where they stand.
    const window::CommandConsole quiet{[](std::string_view) {}, false};
    EXPECT_EQ(RunBatch("in.csv", "checked.csv", std::nullopt, quiet, 2), kBatchRowsRefused);
    EXPECT_EQ(RunDesignBatch("checked.csv", "designed.csv", std::nullopt, quiet, 2), kBatchRowsRefused);
    const std::vector<std::string> checked = SplitCrLfLines(ReadBytes("designed.csv"));
    EXPECT_EQ(Fields(checked[0]).size(), Fields(SplitCrLfLines(first)[0]).size()) << checked[0];
    EXPECT_EQ(checked[0].find("Resultado"), checked[0].rfind("Resultado")) << checked[0];

    WriteBytes("again.csv", first);
    EXPECT_EQ(Design("again.csv").status, kBatchRowsRefused);
    EXPECT_EQ(ReadBytes("out.csv"), first);

    first.replace(first.find(";900;"), 5, ";280;");
    WriteBytes("mended.csv", first);
    EXPECT_EQ(Design("mended.csv").status, kBatchAllChecked);
    const std::vector<std::string> lines = SplitCrLfLines(ReadBytes("out.csv"));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Fields(lines[0]).size(), Fields(checked[0]).size());
    EXPECT_EQ(Fields(lines[3])[Fields(lines[0]).size() - 4], "satisfatória") << lines[3];
}

// Two column lines designed from the foundation up, as the schedule gives them (the
// line's design is held against every choice by the line's property test):
// - P1, four storeys of 20 × 40 with φ16 alone: the ground floor and the second need
//   6 φ16, the first (150 cm high) 4 φ16 alone; 6 φ16 there too (20,847 kg) weighs less
//   than starter bars at the second, so the bars continue from the foundation to the
//   third floor, which takes 4 φ16 (fewer bars: they continue);
// - P2, five storeys, the second refused (its lex gives lambda 207): the line splits
//   there, each part designed as a line, the top of each without a lap above.
// The rows come by line, in the order the file first names them, and from the bottom,
// whatever their order in the file (with Cota); then a row a line and the building's.
TEST(DesignBatch, AWorkedLineFromTheFoundationUp) {
    ScratchFolder folder;
    const std::string header =
        "Elemento;Pavimento;Cota (m);Altura;Bitolas;fck;fyk;Gmc;Gms;hx;hy;d';fi;lex;ley;Metodo;Combinacao;NSd;MxTopo;MxBase;"
        "MyTopo;MyBase\r\n";
    auto storey = [](const std::string& name, const std::string& floor, const std::string& level, int height,
                     int lex, int NSd, int Mx, int My) {
        const std::string member = name + ";" + floor + ";" + level + ";" + std::to_string(height) +
                                   ";16;30;500;1,4;1,15;20;40;4;16;" + std::to_string(lex) + ";280;curvatura;";
        return member + "ELU1;" + std::to_string(NSd) + ";" + std::to_string(Mx) + ";" + std::to_string(-Mx / 2) + ";" +
               std::to_string(My) + ";" + std::to_string(My / 3) + "\r\n" + member + "ELU2;" +
               std::to_string(NSd * 4 / 5) + ";0;0;" + std::to_string(My) + ";" + std::to_string(-My / 2) + "\r\n";
    };
    WriteBytes("in.csv", header + storey("P2", "4º", "12", 300, 280, 300, 1000, 800) +
                             storey("P1", "Térreo", "0", 300, 280, 1200, 3500, 2000) +
                             storey("P1", "1º", "3", 150, 280, 600, 1200, 1000) +
                             storey("P2", "3º", "9", 300, 280, 500, 1500, 1000) +
                             storey("P1", "2º", "4,5", 300, 280, 1200, 3500, 2000) +
                             storey("P2", "2º", "6", 300, 1200, 700, 2000, 1000) +
                             storey("P1", "3º", "7,5", 300, 280, 500, 1000, 800) +
                             storey("P2", "1º", "3", 300, 280, 900, 2500, 1500) +
                             storey("P2", "Térreo", "0", 300, 280, 1100, 3000, 2000));
    const DesignRunResult run = Design("in.csv", "resumo.csv");
    EXPECT_EQ(run.status, kBatchRowsRefused) << run.errors;  // P2's second floor
    const std::vector<std::string> rows = SplitCrLfLines(ReadBytes("resumo.csv"));
    ASSERT_EQ(rows.size(), 13u);
    const struct {
        const char* storey;
        const char* arrangement;
        const char* lap;
        const char* kg;
        const char* governs;
        const char* notes;
    } expected[] = {
        {"P2;Térreo", "4 φ16", "53,37168", "24,899", "o diâmetro mínimo (18.4.2.1)", ""},
        {"P2;1º", "4 φ16", "", "21,529", "o diâmetro mínimo (18.4.2.1)", ""},
        {"P2;2º", "", "", "", "", ""},
        {"P2;3º", "4 φ16", "53,37168", "24,899", "o diâmetro mínimo (18.4.2.1)",
         "pavimento abaixo sem dimensionamento: linha dividida"},
        {"P2;4º", "4 φ16", "", "21,529", "o diâmetro mínimo (18.4.2.1)", ""},
        {"P1;Térreo", "6 φ16", "53,37168", "36,64", "a resistência", ""},
        {"P1;1º", "6 φ16", "53,37168", "20,847", "a linha: continuidade e emendas", ""},
        {"P1;2º", "6 φ16", "53,37168", "36,64", "a resistência", ""},
        {"P1;3º", "4 φ16", "", "21,529", "o diâmetro mínimo (18.4.2.1)", ""},
    };
    const std::vector<std::string> names = Fields(rows[0]);
    auto column = [&](const std::vector<std::string>& f, std::string_view name) {
        return f[static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin())];
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const std::vector<std::string> f = Fields(rows[i + 1]);
        const auto& e = expected[i];
        EXPECT_EQ(f[0] + ";" + f[1], e.storey);
        EXPECT_EQ(column(f, "Arranjo"), e.arrangement) << e.storey;
        EXPECT_EQ(column(f, "Emenda (cm)"), e.lap) << e.storey;
        EXPECT_EQ(column(f, "Aco (kg)"), e.kg) << e.storey;
        EXPECT_EQ(column(f, "O que governa"), e.governs) << e.storey;
        EXPECT_EQ(column(f, "Notas"), e.notes) << e.storey;
    }
    EXPECT_NE(column(Fields(rows[3]), "Resultado").find("sem dimensionamento: veja a linha"), std::string::npos);
    EXPECT_EQ(column(Fields(rows[11]), "Aco (kg)"), "115,656");  // P1: 36,64 + 20,847 + 36,64 + 21,529
    EXPECT_EQ(column(Fields(rows[11]), "Notas"), "total da linha");
    EXPECT_EQ(column(Fields(rows[12]), "Notas"), "total do edifício");
}

// A section larger than the storey's below splits the line there; a storey of no height
// has no design.
TEST(DesignBatch, ASectionGrowingUpwardSplitsItsLine) {
    ScratchFolder folder;
    const std::string member = ";25;500;1,4;1,15;";
    WriteBytes("in.csv", "Elemento;Pavimento;Altura;fck;fyk;Gmc;Gms;hx;hy;d';lex;ley;Metodo;Combinacao;NSd;MxTopo;"
                         "MxBase;MyTopo;MyBase\r\n"
                         "P1;T;300" + member + "20;40;4;280;280;curvatura;C;600;0;0;0;0\r\n"
                         "P1;1;300" + member + "20;50;4;280;280;curvatura;C;500;0;0;0;0\r\n"
                         "P1;2;0" + member + "20;50;4;0;0;curvatura;C;400;0;0;0;0\r\n");
    EXPECT_EQ(Design("in.csv", "resumo.csv").status, kBatchRowsRefused);
    const std::vector<std::string> rows = SplitCrLfLines(ReadBytes("resumo.csv"));
    ASSERT_GE(rows.size(), 4u);
    EXPECT_TRUE(rows[1].ends_with(";")) << rows[1];  // the ground floor, a line of its own: no lap above
    EXPECT_NE(rows[2].find(";seção maior que a do pavimento abaixo: linha dividida"), std::string::npos) << rows[2];
    EXPECT_NE(rows[3].find("Elemento P1 (pavimento 2): sem altura; dê a coluna Altura."), std::string::npos) << rows[3];
}

// The schedule's drawing of a building of twelve lines of six storeys, some names long:
// five lines a page of A3, so three pages; on each, no text over another nor past the
// page's edge (by the family's estimate of the glyphs' room); every line named with its
// steel, the building's total on the last page.
TEST(DesignBatch, TheScheduleDrawnOnPagesOfA3) {
    ScratchFolder folder;
    std::string text = "Elemento;Pavimento;fck;fyk;Gmc;Gms;hx;hy;d';lex;ley;Metodo;Combinacao;NSd;MxTopo;MxBase;"
                       "MyTopo;MyBase\r\n";
    for (int line = 1; line <= 12; ++line) {
        const std::string name = line == 7 ? "P7 pilar de canto com nome muito longo" : std::string("P") + std::to_string(line);
        for (int storey = 0; storey < 6; ++storey) {
            const std::string floor = storey == 0 ? "Pavimento térreo com nome comprido" : std::to_string(storey) + "º";
            const int hx = 20 + 5 * (line % 3);
            const int NSd = (60 + 10 * line) * (6 - storey);
            text += name + ";" + floor + ";30;500;1,4;1,15;" + std::to_string(hx) + ";40;4;280;280;kapa;C;" +
                    std::to_string(NSd) + ";" + std::to_string(NSd * hx / 10) + ";0;0;0\r\n";
        }
    }
    WriteBytes("in.csv", text);
    const window::CommandConsole console{[](std::string_view) {}, false};
    EXPECT_EQ(RunDesignBatch("in.csv", "out.csv", "resumo.csv", console, 2, "QUADRO.svg"), kBatchAllChecked);
    std::string all;
    for (const char* page : {"QUADRO.svg", "QUADRO-2.svg", "QUADRO-3.svg"}) {
        const std::string svg = ReadBytes(page);
        all += svg;
        // Each text's box from its element: x, y, font-size, anchor and content.
        std::vector<column_picture::Box> boxes;
        for (std::size_t at = 0; (at = svg.find("<text x=\"", at)) != std::string::npos; ++at) {
            auto attribute = [&](const std::string& name) {
                const std::size_t from = svg.find(name + "=\"", at) + name.size() + 2;
                return svg.substr(from, svg.find('"', from) - from);
            };
            const std::size_t open = svg.find('>', at) + 1;
            const std::string content = svg.substr(open, svg.find("</text>", open) - open);
            const std::string anchor = attribute("text-anchor");
            boxes.push_back(column_picture::TextBox(
                {std::stod(attribute("x")), std::stod(attribute("y"))}, std::stod(attribute("font-size")), content,
                anchor == "start" ? drawing::TextAnchor::Start
                                  : anchor == "end" ? drawing::TextAnchor::End : drawing::TextAnchor::Middle));
            const column_picture::Box& box = boxes.back();
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= 1587 && box.bottom <= 1123) << page << " " << content;
        }
        ASSERT_GT(boxes.size(), 10u) << page;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(column_picture::Overlap(boxes[i], boxes[j])) << page << " texts " << i << " and " << j;
            }
        }
    }
    EXPECT_FALSE(std::filesystem::exists("QUADRO-4.svg"));
    for (int line = 1; line <= 12; ++line) {
        const std::string name = line == 7 ? "P7 pilar de canto" : std::string("P") + std::to_string(line) + ": ";
        EXPECT_NE(all.find(">" + name), std::string::npos) << name;
    }
    EXPECT_NE(all.find(">Edifício: "), std::string::npos);
#ifndef _WIN32
    EXPECT_EQ(std::system("xmllint --noout QUADRO-3.svg"), 0);
    EXPECT_EQ(std::system("rsvg-convert -o rendered.png QUADRO.svg"), 0);
#endif
}

// RESUMO.csv, the schedule: a row per element with its design, its stirrups and ties,
// its lap and its steel, then a row per line and one for the building, in each dialect.
// The start-up member as one storey of 280 cm: 10 φ16, 17,39528 kg/m, 48,707 kg.
TEST(DesignBatch, TheScheduleInEachDialect) {
    ScratchFolder folder;
    for (const char delimiter : {';', ','}) {
        std::string text = "Elemento;fck;fyk;Gmc;Gms;hx;hy;d';fi;lex;ley;Metodo;Combinacao;NSd;MxTopo;MxBase;MyTopo;"
                           "MyBase\r\nP1;25;500;1,4;1,15;20;50;4;16;280;280;curvatura;ELU1;1200;3000;-1500;6000;2000\r\n"
                           "P1;25;500;1,4;1,15;20;50;4;16;280;280;curvatura;ELU3;1500;0;0;0;0\r\n";
        if (delimiter == ',') {
            std::replace(text.begin(), text.end(), ',', '.');
            std::replace(text.begin(), text.end(), ';', ',');
        }
        WriteBytes("in.csv", text);
        const DesignRunResult run = Design("in.csv", "resumo.csv");
        EXPECT_EQ(run.status, kBatchAllChecked) << run.errors;
        const std::vector<std::string> summary = SplitCrLfLines(ReadBytes("resumo.csv"));
        ASSERT_EQ(summary.size(), 4u);
        std::string names = "Elemento;hx (cm);hy (cm);fck (MPa);Arranjo;fi (mm);nx;ny;d' (cm);As (cm2);rho (%);Estribo;"
                            "Grampos;Emenda (cm);Aco (kg);kg/m;kg/m3;gaman;Combinacao;Secao;FS;Resultado;Prescricoes;"
                            "Observacoes;O que governa;Notas";
        std::string expected = "P1;20;50;25;10 φ16;16;2;5;4;20,10619;2,010619;φ5 c/ 19;3 φ5 c/ 19;;48,707;17,39528;"
                               "173,9536;1;ELU3;Envoltória mínima;1,006071;satisfatória;atende;;a resistência;";
        std::string line = "P1;;;;;;;;;;;;;;48,707;;173,9536;;;;;;;;;total da linha";
        std::string building = ";;;;;;;;;;;;;;48,707;;173,9536;;;;;;;;;total do edifício";
        if (delimiter == ',') {
            for (std::string* s : {&expected, &line, &building}) {
                std::replace(s->begin(), s->end(), ',', '.');
                std::replace(s->begin(), s->end(), ';', ',');
            }
            std::replace(names.begin(), names.end(), ';', ',');
        }
        EXPECT_EQ(summary[0], names);
        EXPECT_EQ(summary[1], expected);
        EXPECT_EQ(summary[2], line);
        EXPECT_EQ(summary[3], building);
    }
}

}  // namespace
}  // namespace sarvo::lance
