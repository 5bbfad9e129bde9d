// The batch over a CSV file, from files in each dialect: the worked examples' numbers
// through it, refused rows among good ones, quoted fields and extra columns carried, the
// encodings, and each file error with its message and nothing written.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs/lance/batch/batch.h"
#include "programs/lance/lance_window.h"
#include "platform/command_line/command_line.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace sarvo::lance {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

// Outcome of one batch run: the status RunBatch returns and everything it wrote to the console.
struct BatchRun {
    // Compared against kBatchAllChecked, kBatchRowsRefused or kBatchFileError.
    int status;
    // Console text appended in order; it stays empty when the run reports nothing there, since
    // refused rows are reported inside the output file instead.
    std::string errors;
};

// Runs RunBatch on files in the current folder, with a console that appends to the returned
// BatchRun; by default it writes out.csv and no summary.
BatchRun Batch(const std::string& input, const std::string& output = "out.csv",
               std::optional<std::string> summary = std::nullopt) {
    // Starts empty so a run that prints nothing compares equal to "".
    BatchRun run{0, {}};
    // The lambda holds run by reference; both live until the function returns, so every write
    // lands in the value that is returned.
    const window::CommandConsole console{[&run](std::string_view text) { run.errors += text; }, false};
    run.status = RunBatch(input, output, summary, console, 2);
    return run;
}

// The 20 input columns in their expected order, unaccented and separated by ';'; the "esperados
// 20" messages below count these.
const std::string kHeader =
    "Elemento;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;Metodo;Combinacao;NSd;MxTopo;MxBase;MyTopo;MyBase";
// The 16 result columns appended after the input's own header; it begins with ';' so it joins
// straight onto that header.
const std::string kResults =
    ";lambdax;lambday;M2dx;M2dy;Mxint;Myint;FSTopo;FSBase;FSInt;Mxmin;Mymin;FSmin;Resultado;gaman;Prescricoes;Observacoes";

// Upper-cases each byte; the cast to unsigned char keeps std::toupper away from negative char
// values. Used to repeat the header in capitals.
std::string Capitals(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

TEST(Batch, SemicolonsWithQuotesExtraColumnsAndARefusedRow) {
    // Every relative name written below lands in this folder; FileErrorsWriteNothing counts that
    // folder's entries.
    ScratchFolder folder;
    // The columns in another order, in upper case and with accents; a quoted field that
    // holds the delimiter, a quote and a line end; a byte-order mark.
    WriteBytes("in.csv", "\xEF\xBB\xBF" "Obs;ELEMENTO;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;Método;Combinação;NSd;"
                         "MxTopo;MxBase;MyTopo;MyBase\r\n"
                         "\"a; \"\"b\"\"\nc\";P1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;ELU1;1200;3000;-1500;"
                         "6000;2000\r\n"
                         "\r\n"
                         ";P1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;ELU2;900;1000;1000;0;0\r\n"
                         ";P1;25;500;1,4;1,15;20;50;4;16;2;5;600;280;curvatura;ELU2;900;1000;1000;0;0\r\n"
                         ";P9;25;500;1,4;1,15;20;50;4;16;2;5;280;280;kapa;ELU3;-150;2000;500;1000;0\r\n");
    // Reads in.csv and writes out.csv next to it.
    const BatchRun run = Batch("in.csv");
    // One row is refused, so the status is kBatchRowsRefused although the others are checked, and
    // nothing goes to the console.
    EXPECT_EQ(run.status, kBatchRowsRefused) << run.errors;
    EXPECT_EQ(run.errors, "");
    // Split only at CR LF, so the quoted field's bare line feed stays inside lines[1]. Six input
    // lines (header, three rows, a blank line, another row) give five, because the blank line
    // writes nothing.
    const std::vector<std::string> lines = SplitCrLfLines(ReadBytes("out.csv"));
    ASSERT_EQ(lines.size(), 5u);
    // The header comes back byte for byte, with the mark, the capitals, the accents and the extra
    // Obs column, followed by the result columns.
    EXPECT_EQ(lines[0], "\xEF\xBB\xBF" "Obs;ELEMENTO;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;Método;Combinação;NSd;MxTopo;"
                        "MxBase;MyTopo;MyBase" + kResults);
    // The quoted field is written back quoted, with its quotes still doubled; the results keep the
    // file's decimal comma.
    EXPECT_EQ(lines[1], "\"a; \"\"b\"\"\nc\";P1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;ELU1;1200;3000;-1500;"
                        "6000;2000;48,49742;19,39897;0;0;;;1,459725;3,394102;;4526,826;3600;1,470588;satisfatória;1;"
                        "atende;");
    EXPECT_EQ(lines[2], ";P1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;ELU2;900;1000;1000;0;0;48,49742;19,39897;"
                        "1756,972;0;2756,972;0;7,744909;7,744909;2,809208;3646,972;2700;2,116308;satisfatória;1;atende;");
    // The slenderness grows with the length: 48,49742 × 600 / 280 = 103,923. The refused row
    // leaves the 12 numeric result columns empty, puts the message under Resultado and leaves γn,
    // prescriptions and notes empty.
    EXPECT_EQ(lines[3], ";P1;25;500;1,4;1,15;20;50;4;16;2;5;600;280;curvatura;ELU2;900;1000;1000;0;0;;;;;;;;;;;;;"
                        "lambda de x = 103,923 passa de 90: os métodos aproximados não se aplicam (NBR 6118, "
                        "15.8.3.3). Com lex = 600 cm, hx de no mínimo 23,1 cm.;;;");
    // Tension: no second order, no intermediate section, no envelope (example 5.2's section aside).
    const std::string tension = lines[4].substr(lines[4].find(";48,49742"));
    EXPECT_TRUE(tension.starts_with(";48,49742;19,39897;;;;;")) << tension;
    EXPECT_TRUE(tension.ends_with(";;;;;satisfatória;1;atende;")) << tension;
}

TEST(Batch, CommasTabsAndWindows1252) {
    ScratchFolder folder;
    // The same header with ',' as its delimiter, built so it cannot drift from kHeader.
    std::string commas = kHeader;
    for (char& c : commas) {
        c = c == ';' ? ',' : c;
    }
    // With ',' as the delimiter the numbers use decimal points.
    WriteBytes("commas.csv", commas + "\nP1,25,500,1.4,1.15,20,50,4,16,2,5,280,280,curvatura,ELU1,1200,3000,-1500,6000,2000\n");
    EXPECT_EQ(Batch("commas.csv").status, kBatchAllChecked);
    // Same figures as ELU1 in the semicolon file, written with decimal points in the comma file.
    EXPECT_TRUE(SplitCrLfLines(ReadBytes("out.csv"))[1].ends_with(",1.459725,3.394102,,4526.826,3600,1.470588,satisfatória,1,atende,"));

    std::string tabs = kHeader;
    for (char& c : tabs) {
        c = c == ';' ? '\t' : c;
    }
    // With tabs either separator reads.
    WriteBytes("tabs.csv", tabs + "\r\nP1\t25\t500\t1,4\t1.15\t20\t50\t4\t16\t2\t5\t280\t280\tcurvatura\tELU1\t1200\t3000\t"
                                  "-1500\t6000\t2000\r\n");
    EXPECT_EQ(Batch("tabs.csv").status, kBatchAllChecked);
    // The output of this tab file writes its numbers with a decimal point.
    EXPECT_TRUE(SplitCrLfLines(ReadBytes("out.csv"))[1].ends_with("\t1.470588\tsatisfatória\t1\tatende\t"));

    // Windows-1252: the element's name and the verdict's accent in that code page.
    WriteBytes("ansi.csv", "Elemento;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;M\xE9todo;Combina\xE7\xE3o;NSd;MxTopo;"
                           "MxBase;MyTopo;MyBase\r\n"
                           "P\xE1tio;60;500;1,4;1,15;30;30;4,5;20;3;3;650;650;kapa;ELU;2500;5000;2500;-3000;-3000\r\n");
    // No byte-order mark here, so the run has to find the code page from the bytes themselves.
    EXPECT_EQ(Batch("ansi.csv").status, kBatchAllChecked);
    const std::string row = SplitCrLfLines(ReadBytes("out.csv"))[1];
    // The name is written back in the input's own bytes, not re-encoded.
    EXPECT_TRUE(row.starts_with("P\xE1tio;")) << row;
    EXPECT_TRUE(row.ends_with(";0,5228925;n\xE3o satisfat\xF3ria;1;atende;")) << row;  // example 8
}

// The start-up member's section, lengths and method in each dialect's numbers, before a
// combination's name and values.
const std::string kMember = "P1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;";
// Worked example 1.1's combination; its FSmin is 1,470588.
const std::string kElu1 = kMember + "ELU1;1200;3000;-1500;6000;2000";
// A combination with axial force only.
const std::string kElu3 = kMember + "ELU3;1500;0;0;0;0";
// Worked example 8: not adequate.
const std::string kExample8 = "P8;60;500;1,4;1,15;30;30;4,5;20;3;3;650;650;kapa;E8;2500;5000;2500;-3000;-3000";

// Turns a semicolon row into a comma row: each decimal comma becomes a point and each ';' becomes
// ','. Every byte is tested once, so "1,4;1,15" becomes "1.4,1.15" and a new ',' is never turned
// into '.'.
std::string WithCommas(std::string text) {
    for (char& c : text) {
        c = c == ',' ? '.' : c == ';' ? ',' : c;
    }
    return text;
}

// Only the delimiter changes; decimal commas stay, as a tab file may keep them.
std::string WithTabs(std::string text) {
    for (char& c : text) {
        c = c == ';' ? '\t' : c;
    }
    return text;
}

// What spreadsheets and people really put in a file: every record's results stay on
// that record, and a record that does not match the header is refused, never shifted.
TEST(Batch, EveryResultStaysOnItsOwnRecord) {
    // Expected tail of each record: FSmin, verdict, γn, prescription and the empty notes column.
    const std::string elu1 = ";1,470588;satisfatória;1;atende;";
    const std::string elu3 = ";1,006071;satisfatória;1;atende;";
    const std::string example8 = ";0,5228925;não satisfatória;1;atende;";
    // Each case gives the bytes of the whole file, the expected status and the expected end of
    // each output line after the header.
    const struct {
        const char* what;
        std::string bytes;
        int status;
        // A refused field-count row keeps its own fields and pads to the header's width. A written
        // field is quoted only when it holds the delimiter: the ';' file quotes "Linha com 19
        // campos; esperados 20." and the ',' file does not.
        std::vector<std::string> endings;  // of each output line after the header's
    } cases[] = {
        {"an inch mark in a free column opens no quoted field",
         "Obs;" + kHeader + "\r\ntubo 4\" ok;" + kElu1 + "\r\n;" + kElu3 + "\r\n;" + kElu1 + "\r\ncano 2\" ok;" +
             kElu3 + "\r\n;" + kElu1 + "\r\n",
         kBatchAllChecked,
         {elu1, elu3, elu1, elu3, elu1}},
        {"text after a closing quote, and a doubled quote, stay in their field",
         "Obs;" + kHeader + "\r\n\"tubo\" 4\";" + kElu3 + "\r\n\"a \"\"b\"\"\";" + kElu1 + "\r\n",
         kBatchAllChecked,
         {elu3, elu1}},
        {"CR alone ends every record (an old Mac spreadsheet's file)",
         kHeader + "\r" + kElu1 + "\r" + kExample8 + "\r" + kElu3, kBatchAllChecked,
         {elu1, example8, elu3}},
        {"a bare CR between CR LF records swallows nothing",
         kHeader + "\r\n" + kElu1 + "\r" + kExample8 + "\r\n", kBatchAllChecked, {elu1, example8}},
        {"a decimal comma in a ',' file gives a field more: refused, not shifted, its surplus field after the results",
         WithCommas(kHeader + "\n" + kElu1 + "\n") + "P1,25,500,1.4,1.15,20,50,4,16,2,5,280,280,curvatura,ELU1,1200,5,"
                                                     "3000,-1500,6000,2000\n" + WithCommas(kElu3 + "\n"),
         kBatchRowsRefused,
         {",1.470588,satisfatória,1,atende,", ",6000,,,,,,,,,,,,,Linha com 21 campos; esperados 20.,,,,2000",
          ",1.006071,satisfatória,1,atende,"}},
        {"a record with a field less is refused and padded",
         kHeader + "\n" + kMember + "E;1200;0;0;0\n", kBatchRowsRefused,
         {";;;;;;;;;;;;;\"Linha com 19 campos; esperados 20.\";;;"}},
        {"UTF-8's mark makes the file UTF-8 whatever a byte says",
         "\xEF\xBB\xBF" + kHeader + "\r\nP\xE1tio" + kExample8.substr(2) + "\r\n", kBatchAllChecked, {example8}},
        {"a surrogate's bytes are not UTF-8: the file is Windows-1252",
         kHeader + "\r\nP\xED\xA0\x80" + kExample8.substr(2) + "\r\n", kBatchAllChecked,
         {";0,5228925;n\xE3o satisfat\xF3ria;1;atende;"}},
        {"UTF-8's mark before a quoted header",
         "\xEF\xBB\xBF\"Elemento\";\"fck\"" + kHeader.substr(12) + "\r\n" + kElu1 + "\r\n", kBatchAllChecked, {elu1}},
        {"with tabs, a number a thousands' group would read otherwise among decimal commas is refused",
         WithTabs(kHeader + "\n" + kElu1 + "\n" + kMember + "E;2.500;0;0;0;0\n" + kMember + "E;2,500;0;0;0;0\n"),
         kBatchRowsRefused,
         {"\t1,470588\tsatisfatória\t1\tatende\t",
          "\tValor ambíguo em NSd: 2.500 tem ponto e os números do arquivo usam vírgula como separador decimal; "
          "escreva-o sem separador de milhar.\t\t\t",
          "\tsatisfatória\t1\tatende\t"}},
        {"with tabs and decimal points, a comma and three digits are refused",
         WithTabs(kHeader + "\n") + "P1\t25\t500\t1.4\t1.15\t20\t50\t4\t16\t2\t5\t280\t280\t"
             "curvatura\tE\t1,200\t0\t0\t0\t0\n",
         kBatchRowsRefused,
         {"\tValor ambíguo em NSd: 1,200 tem vírgula e os números do arquivo usam ponto como separador decimal; "
          "escreva-o sem separador de milhar.\t\t\t"}},
        {"with tabs and no decimal mark to tell, three digits after one are refused",
         WithTabs(kHeader + "\n") + "P1\t25\t500\t1\t1\t20\t50\t4\t16\t2\t5\t280\t280\tcurvatura\tE\t2.500\t0\t0\t0\t0\n",
         kBatchRowsRefused,
         {"\tValor ambíguo em NSd: 2.500 pode ser decimal ou ter separador de milhar; escreva-o sem separador de "
          "milhar.\t\t\t"}},
        {"names alike but for blanks at their ends are one; a name with an invisible character is refused",
         kHeader + "\r\n P1 " + kElu1.substr(2) + "\r\nP2\xE2\x80\x8B" + kElu1.substr(2) + "\r\n", kBatchRowsRefused,
         {elu1, ";Elemento: use até 40 caracteres, sem símbolos fora do alfabeto latino.;;;"}},
        {"a header repeated in the same order is refused alone",
         kHeader + "\r\n" + kElu1 + "\r\n" + kHeader + "\r\n" + kElu3 + "\r\n", kBatchRowsRefused,
         {elu1, ";Cabeçalho repetido.;;;", elu3}},
        {"a header repeated in capitals is refused alone",
         kHeader + "\r\n" + kElu1 + "\r\n" + Capitals(kHeader) + "\r\n" + kElu3 + "\r\n", kBatchRowsRefused,
         {elu1, ";Cabeçalho repetido.;;;", elu3}},
        {"a header repeated in another order refuses the rows after it",
         kHeader + "\r\n" + kElu1 + "\r\nfck;Elemento" + kHeader.substr(12) + "\r\n25;P1;500;1,4;1,15;20;50;4;16;2;5;280;"
             "280;curvatura;ELU3;1500;0;0;0;0\r\n",
         kBatchRowsRefused,
         {elu1, ";Cabeçalho repetido, com as colunas em outra ordem: as linhas seguintes não são lidas.;;;",
          ";Linha depois do cabeçalho repetido da linha 3, com as colunas em outra ordem.;;;"}},
        {"a steel's strength past the range a column's check takes",
         kHeader + "\r\nP1;25;2,2e-308;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;E;1200;0;0;0;0\r\n", kBatchRowsRefused,
         {";fyk(MPa) deve estar entre 150 e 1000.;;;"}},
    };
    // A fresh folder for each case, so out.csv is never left over from an earlier case.
    for (const auto& c : cases) {
        ScratchFolder folder;
        WriteBytes("in.csv", c.bytes);
        const BatchRun run = Batch("in.csv");
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.errors;
        const std::vector<std::string> lines = SplitCrLfLines(ReadBytes("out.csv"));
        // One output line per record plus the header. ASSERT returns from the whole test, so a
        // wrong count stops the later cases too.
        ASSERT_EQ(lines.size(), c.endings.size() + 1) << c.what;
        for (std::size_t i = 0; i < c.endings.size(); ++i) {
            // Only the ends are compared, since the echoed input columns differ from case to case.
            EXPECT_TRUE(lines[i + 1].ends_with(c.endings[i])) << c.what << "\n" << lines[i + 1];
        }
    }
}

// A building's file as a Brazilian spreadsheet writes it (Windows-1252, ';', a Pavimento
// column): each row's γn, prescriptions and notes, and RESUMO.csv with a row per column
// and storey.
TEST(Batch, PrescriptionsGammaNAndTheSummaryOfEachElement) {
    ScratchFolder folder;
    // A Windows-1252 header with an added Pavimento column; elements are told apart by name and
    // storey.
    const std::string header = "Elemento;Pavimento;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;M\xE9todo;Combina\xE7\xE3o;"
                               "NSd;MxTopo;MxBase;MyTopo;MyBase\r\n";
    WriteBytes("in.csv", header +
                             // 4 φ10 in 40 x 40: As below the least
                             "P1;T\xE9rreo;25;500;1,4;1,15;40;40;4;10;2;2;280;280;curvatura;ELU1;1000;0;0;0;0\r\n"
                             // 17 cm: γn 1.1
                             "P2;T\xE9rreo;25;500;1,4;1,15;17;40;4;16;2;4;280;280;curvatura;ELU1;500;800;-400;0;0\r\n"
                             "P1;Tipo 1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;ELU3;1500;0;0;0;0\r\n"
                             // P2 of the ground floor again, with another hy
                             "P2;T\xE9rreo;25;500;1,4;1,15;17;45;4;16;2;4;280;280;curvatura;ELU2;400;0;0;0;0\r\n");
    // Asks for the summary file too, through the optional third name.
    const BatchRun run = Batch("in.csv", "out.csv", "resumo.csv");
    // Both P2 Térreo rows name the same element but differ in hy, 40 against 45.
    EXPECT_EQ(run.status, kBatchRowsRefused) << run.errors;  // P2's rows differ
    const std::vector<std::string> rows = SplitCrLfLines(ReadBytes("out.csv"));
    ASSERT_EQ(rows.size(), 5u);
    // 4 bars of φ10 give As = 4 × π × 1,0² / 4 = 3,141593 cm², below 6,4 cm², which is 0,4 % of 40
    // × 40 = 1600 cm².
    EXPECT_TRUE(rows[1].ends_with(";1;n\xE3o atende;Prescri\xE7\xE3o: As menor que a armadura m\xEDnima, 6,4 cm\xB2 "
                                  "(NBR 6118, 17.3.5.3.1).")) << rows[1];
    // hx = 17 cm is under 19 cm, so γn = 1,1 scales the actions.
    EXPECT_NE(rows[2].find(";1,1;atende;Menor dimens\xE3o menor que 19 cm: gama n = 1,1 aplicado aos esfor\xE7os"),
              std::string::npos) << rows[2];
    const std::vector<std::string> summary = SplitCrLfLines(ReadBytes("resumo.csv"));
    // Header plus one row per element and storey: P1 Térreo, P2 Térreo (both of its rows merged)
    // and P1 Tipo 1.
    ASSERT_EQ(summary.size(), 4u);
    EXPECT_EQ(summary[0], "Elemento;Pavimento;hx (cm);hy (cm);fck (MPa);fi (mm);nx;ny;As (cm2);rho (%);gaman;"
                          "Combinacao;Secao;FS;Resultado;Prescricoes;Observacoes");
    // ρ = 3,141593 / 1600 = 0,1963495 %.
    EXPECT_TRUE(summary[1].starts_with("P1;T\xE9rreo;40;40;25;10;2;2;3,141593;0,1963495;1;ELU1;Envolt\xF3ria m\xEDnima;"))
        << summary[1];
    EXPECT_NE(summary[1].find(";n\xE3o atende;Prescri\xE7\xE3o: As menor"), std::string::npos) << summary[1];
    EXPECT_NE(summary[2].find(";Elemento com se\xE7\xF5" "es diferentes nas linhas 3 e 5.;"), std::string::npos)
        << summary[2];
    // nx = 2 and ny = 5 give 2·2 + 2·(5 − 2) = 10 bars of φ16, 20,10619 cm², and ρ = 20,10619 /
    // 1000 = 2,010619 %.
    EXPECT_TRUE(summary[3].starts_with("P1;Tipo 1;20;50;25;16;2;5;20,10619;2,010619;1;ELU3;Envolt\xF3ria m\xEDnima;1,006071;"
                                       "satisfat\xF3ria;atende;")) << summary[3];
}

// A row refused for its field count refuses its element's verdict in the summary as a
// row refused for a value does: never "satisfatória" for an element checked in part.
TEST(Batch, ARowOfTheWrongFieldCountRefusesItsElementsSummary) {
    ScratchFolder folder;
    // The header adds an Obs column, so 21 fields are expected; the ELU3 row has no trailing ';'
    // and so only 20.
    WriteBytes("in.csv", kHeader + ";Obs\r\n" + kElu1 + ";\r\n" + kElu3 + "\r\n" + kExample8 + ";\r\n");
    const BatchRun run = Batch("in.csv", "out.csv", "resumo.csv");
    // The lone 20-field row refuses the run.
    EXPECT_EQ(run.status, kBatchRowsRefused) << run.errors;
    const std::vector<std::string> summary = SplitCrLfLines(ReadBytes("resumo.csv"));
    // Header plus one summary row for P1 and one for P8.
    ASSERT_EQ(summary.size(), 3u);
    EXPECT_NE(summary[1].find(";\"Linha 3 recusada: Linha com 20 campos; esperados 21.\";"), std::string::npos)
        << summary[1];
    EXPECT_TRUE(summary[1].starts_with("P1;20;50;25;16;2;5;")) << summary[1];
    // P8 is not refused, and its own verdict stands.
    EXPECT_NE(summary[2].find(";não satisfatória;"), std::string::npos) << summary[2];
}

// A frame program's units in the columns' names: values converted on reading, the
// output's moments in the input's unit and named with it; an unknown unit refused.
TEST(Batch, UnitsInTheColumnsNames) {
    ScratchFolder folder;
    // Lengths in metres (0,2 m → 20 cm, 2,8 m → 280 cm); the four moment columns spell the same
    // unit in four ways.
    WriteBytes("metres.csv", "Elemento,fck (MPa),fyk,Gmc,Gms,hx (m),hy (m),d' (cm),fi (mm),nx,ny,lex (m),ley (m),Metodo,"
                             "Combinacao,NSd (kN),MxTopo (kN.m),MxBase (kNm),MyTopo (kN*m),MyBase (kN\xC2\xB7m)\n"
                             "P1,25,500,1.4,1.15,0.2,0.5,4,16,2,5,2.8,2.8,curvatura,ELU1,1200,30,-15,60,20\n");
    // Not const: the loop below reuses it.
    BatchRun run = Batch("metres.csv");
    EXPECT_EQ(run.status, kBatchAllChecked) << run.errors;
    const std::vector<std::string> lines = SplitCrLfLines(ReadBytes("out.csv"));
    ASSERT_EQ(lines.size(), 2u);
    // The result moment columns are labelled with the input's unit.
    EXPECT_NE(lines[0].find(",M2dx (kN.m),M2dy (kN.m),Mxint (kN.m),Myint (kN.m),"), std::string::npos);
    // Example 1.1 as typed in centimetres and kN.cm: Mxmín 4526.826 kN.cm.
    EXPECT_TRUE(lines[1].ends_with(",48.49742,19.39897,0,0,,,1.459725,3.394102,,45.26826,36,1.470588,satisfatória,1,"
                                   "atende,")) << lines[1];

    const struct {
        const char* header;
        const char* message;
    } refused[] = {
        {"MxTopo (tf.m)", "in.csv: Coluna MxTopo: unidade tf.m desconhecida; use kN.cm ou kN.m.\n"},
        {"MxTopo (kN.m)", "in.csv: As colunas de momento devem ter a mesma unidade.\n"},
    };
    for (const auto& c : refused) {
        std::string header = kHeader;
        // Renames only the first MxTopo, so the other moment columns keep kHeader's bare names.
        header.replace(header.find("MxTopo"), 6, c.header);
        WriteBytes("in.csv", header + "\r\n" + kElu1 + "\r\n");
        run = Batch("in.csv");
        // A unit problem is a file error: reported once on the console, prefixed with the file's
        // name.
        EXPECT_EQ(run.status, kBatchFileError);
        EXPECT_EQ(run.errors, c.message);
    }
}

TEST(Batch, FileErrorsWriteNothing) {
    ScratchFolder folder;
    // Each case must leave this content untouched.
    WriteBytes("out.csv", "earlier");
    WriteBytes("empty.csv", "");
    WriteBytes("nocolumn.csv", "Elemento;fck\r\nP1;25\r\n");
    // 2 << 20 = 2 MiB on one line, above the 1048576-byte limit the messages name.
    WriteBytes("long.csv", kHeader + "\r\n" + std::string(2 << 20, 'x') + "\r\n");
    WriteBytes("good.csv", kHeader + "\r\nP1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;E;1200;0;0;0;0\r\n");
    // 3 << 20 = 3 MiB.
    WriteBytes("noend.csv", std::string(3 << 20, 'x'));  // no line break: the header too is bounded
    // 50000 delimiters make 50001 fields, above 4096.
    WriteBytes("fields.csv", kHeader + "\r\n" + kElu1 + "\r\n" + std::string(50000, ';') + "\r\n");
    WriteBytes("quote.csv", kHeader + "\r\n" + kElu1 + "\r\n\"" + kElu3 + "\r\n" + kElu1 + "\r\n");
    std::string lastBad = kHeader + "\r\n";
    for (int i = 0; i < 20000; ++i) {
        lastBad += kElu1 + "\r\n";
    }
    WriteBytes("lastbad.csv", lastBad + "\"" + kElu1);
    // NSd again as column 21, after the 20 of kHeader.
    WriteBytes("twice.csv", kHeader + ";NSd\r\n" + kElu1 + ";2500\r\n");
    // The length argument keeps the NUL bytes a C string would cut off.
    WriteBytes("utf16.csv", std::string("\xFF\xFE" "E\0l\0", 6));
    // The same zero-byte pattern without a byte-order mark.
    WriteBytes("utf16bare.csv", std::string("E\0l\0e\0m\0;\0", 10));
    std::string many = kHeader + "\r\n";
    for (int i = 0; i <= 100000; ++i) {
        // Dropping "P1" makes each name the number alone: "0" to "100000", 100001 elements, one
        // past the limit.
        many += std::to_string(i) + kElu1.substr(2) + "\r\n";
    }
    WriteBytes("many.csv", many);
    // A directory, used below where a summary file is expected.
    fs::create_directory("folder");
    const struct {
        const char* input;
        const char* output;
        const char* message;
        // nullptr asks for no summary.
        const char* summary = nullptr;
    } cases[] = {
        {"missing.csv", "out.csv", "Não foi possível ler missing.csv.\n"},
        {"empty.csv", "out.csv", "empty.csv: arquivo vazio.\n"},
        {"nocolumn.csv", "out.csv", "nocolumn.csv: falta a coluna fyk.\n"},
        {"long.csv", "out.csv", "long.csv: a linha 2 passa de 1048576 bytes.\n"},
        {"good.csv", "no/such/folder/out.csv", "Não foi possível gravar no/such/folder/out.csv.\n"},
        {"noend.csv", "out.csv", "noend.csv: a linha 1 passa de 1048576 bytes.\n"},
        {"fields.csv", "out.csv", "fields.csv: a linha 3 tem mais de 4096 campos.\n"},
        {"quote.csv", "out.csv", "quote.csv: a linha 3 abre aspas que o arquivo não fecha.\n"},
        // Found by the first reading of the file, before 20,000 rows are checked.
        {"lastbad.csv", "out.csv", "lastbad.csv: a linha 20002 abre aspas que o arquivo não fecha.\n"},
        // The output may not be the input, by its name or by another.
        {"good.csv", "good.csv", "good.csv é o próprio arquivo de entrada.\n"},
        {"good.csv", "./good.csv", "./good.csv é o próprio arquivo de entrada.\n"},
        // Nor may the summary be the output, though neither exists yet.
        {"good.csv", "new.csv", "./new.csv e new.csv são o mesmo arquivo.\n", "./new.csv"},
        // Both outputs are looked at before either is written.
        {"good.csv", "out.csv", "folder é uma pasta.\n", "folder"},
        {"good.csv", "out.csv", "Não foi possível gravar no/such/folder/resumo.csv.\n", "no/such/folder/resumo.csv"},
        {"twice.csv", "out.csv", "twice.csv: Coluna NSd repetida no cabeçalho (colunas 16 e 21).\n"},
        {"utf16.csv", "out.csv", "utf16.csv está em UTF-16: salve a planilha como CSV UTF-8 ou como CSV (separado por "
                                 "vírgulas).\n"},
        {"utf16bare.csv", "out.csv", "utf16bare.csv está em UTF-16: salve a planilha como CSV UTF-8 ou como CSV "
                                     "(separado por vírgulas).\n"},
        // Found on the file's first reading, before any row is checked.
        {"many.csv", "out.csv", "many.csv: mais de 100000 elementos.\n", "resumo.csv"},
    };
    // All cases share one folder, so any file a case wrongly wrote would show in the count at the
    // end.
    for (const auto& c : cases) {
        const BatchRun run =
            Batch(c.input, c.output, c.summary ? std::optional<std::string>(c.summary) : std::nullopt);
        EXPECT_EQ(run.status, kBatchFileError) << c.input;
        EXPECT_EQ(run.errors, c.message);
        // Whatever the failure, out.csv keeps its earlier bytes.
        EXPECT_EQ(ReadBytes("out.csv"), "earlier") << c.input;
    }
    // good.csv, named as output in two cases, is still the input.
    EXPECT_TRUE(ReadBytes("good.csv").starts_with(kHeader));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) {
        ++entries;
    }
    // 13 files written above plus the folder directory.
    EXPECT_EQ(entries, 14);  // no temporary file left, no output of another case
}

// A wrong number of operands is a usage error like any other: status 2 and the hint.
TEST(Batch, AWrongNumberOfFilesIsAUsageError) {
    // Zero, one and four names after --lote; only two or three are taken.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--lote"}, {"--lote", "in.csv"}, {"--lote", "a", "b", "c", "d"}}) {
        std::string errors;
        const window::CommandConsole console{[&errors](std::string_view text) { errors += text; }, false};
        // Parsed by the program's command line, not by RunBatch, so the usage error and its hint
        // come before any file is opened.
        EXPECT_EQ(command_line::RunConsoleCommand(arguments, LanceWindow().program, console), command_line::kUsageError);
        EXPECT_EQ(errors, "sarvo-lance: --lote espera ENTRADA.csv SAIDA.csv [RESUMO.csv]\n"
                          "Use \"sarvo-lance --help\" para ver as opções.\n");
    }
}

}  // namespace
}  // namespace sarvo::lance
