// "--dimensionar" over a building's file: the worked designs D1 to D8 as elements of one
// file, the element's rules (rows that differ, a refused row, a bad Bitolas), and
// RESUMO.csv in both dialects.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs/lance/batch.h"
#include "programs/lance/batch_design.h"
#include "programs/lance/csv_records.h"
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
    } designs[] = {{"D1", "4", "16", "2", "5"},     {"D2", "4,2", "20", "2", "3"},   {"D3", "3,7", "10", "2", "6"},
                   {"D5", "3,825", "12,5", "2", "8"}, {"D7", "4", "16", "2", "5"}, {"D8", "3,7", "10", "6", "3"}};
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

// RESUMO.csv, a row per element with its design and its units in the columns' names, in
// each dialect.
TEST(DesignBatch, TheSummaryInEachDialect) {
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
        ASSERT_EQ(summary.size(), 2u);
        std::string expected = "P1;20;50;25;16;2;5;20,10619;2,010619;1;ELU3;Envoltória mínima;1,006071;satisfatória;"
                               "atende;";
        std::string names = "Elemento;hx (cm);hy (cm);fck (MPa);fi (mm);nx;ny;As (cm2);rho (%);gaman;Combinacao;Secao;"
                            "FS;Resultado;Prescricoes;Observacoes";
        if (delimiter == ',') {
            std::replace(expected.begin(), expected.end(), ',', '.');
            std::replace(expected.begin(), expected.end(), ';', ',');
            std::replace(names.begin(), names.end(), ';', ',');
        }
        EXPECT_EQ(summary[0], names);
        EXPECT_EQ(summary[1], expected);
    }
}

}  // namespace
}  // namespace sarvo::lance
