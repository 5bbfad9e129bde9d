// The batch over a CSV file, from files in each dialect: the worked examples' numbers
// through it, refused rows among good ones, quoted fields and extra columns carried, the
// encodings, and each file error with its message and nothing written.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lance/batch.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch_folder.h"

namespace sarvo::lance {
namespace {

using namespace sarvo::testing;
namespace fs = std::filesystem;

// What one run returned: RunBatch's status and every text the console sent to its error sink,
// joined in the order sent.
struct BatchRun {
    int status;
    std::string errors;
};

// The console's sink appends to run.errors, so an empty string means the run reported nothing; the
// paths are relative to the scratch folder.
BatchRun Batch(const std::string& input, const std::string& output = "out.csv") {
    BatchRun run{0, {}};
    const design::CommandConsole console{[&run](std::string_view text) { run.errors += text; }, false};
    run.status = RunBatch(input, output, console, 2);
    return run;
}

// The twenty input columns in their plain order; the later tests turn its semicolons into commas
// or tabs to build the other dialects.
const std::string kHeader =
    "Elemento;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;Metodo;Combinacao;NSd;MxTopo;MxBase;MyTopo;MyBase";
// The thirteen result columns the batch appends after the input columns; the leading delimiter
// lets it join straight onto a header.
const std::string kResults = ";lambdax;lambday;M2dx;M2dy;Mxint;Myint;FSTopo;FSBase;FSInt;Mxmin;Mymin;FSmin;Resultado";

// Four data rows are read: two are checked, one is refused for its slenderness, and one is in
// tension. The refused row's reason goes into its own output row, so the status says rows were
// refused while the console stays silent.
TEST(Batch, SemicolonsWithQuotesExtraColumnsAndARefusedRow) {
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
    const BatchRun run = Batch("in.csv");
    EXPECT_EQ(run.status, kBatchRowsRefused) << run.errors;
    EXPECT_EQ(run.errors, "");
    // Lines are split only on CR LF, so the lone line feed inside the quoted field stays within
    // the first row.
    const std::vector<std::string> lines = SplitCrLfLines(ReadBytes("out.csv"));
    // A header plus four rows; the blank line between the data rows yields no output row.
    ASSERT_EQ(lines.size(), 5u);
    // The header is echoed as read, with its byte-order mark, the extra Obs column first,
    // upper-case ELEMENTO and the accents, and the result columns are appended.
    EXPECT_EQ(lines[0], "\xEF\xBB\xBF" "Obs;ELEMENTO;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;Método;Combinação;NSd;MxTopo;"
                        "MxBase;MyTopo;MyBase" + kResults);
    // The quoted field comes back with its doubled quotes and inner line feed intact; M2dx and
    // M2dy are 0 here, and Mxint, Myint and FSInt are empty.
    EXPECT_EQ(lines[1], "\"a; \"\"b\"\"\nc\";P1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;ELU1;1200;3000;-1500;"
                        "6000;2000;48,49742;19,39897;0;0;;;1,459725;3,394102;;4526,826;3600;1,470588;satisfatória");
    // Mymin is three times NSd in both checked rows: 3600 for 1200 here and 2700 for 900.
    EXPECT_EQ(lines[2], ";P1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;ELU2;900;1000;1000;0;0;48,49742;19,39897;"
                        "1756,972;0;2756,972;0;7,744909;7,744909;2,809208;3646,972;2700;2,116308;satisfatória");
    // Only lex changed, from 280 to 600, so lambda x grows to 48,49742 × 600 / 280 = 103,923.
    // Twelve result fields are left empty and the message fills the thirteenth, Resultado.
    EXPECT_EQ(lines[3], ";P1;25;500;1,4;1,15;20;50;4;16;2;5;600;280;curvatura;ELU2;900;1000;1000;0;0;;;;;;;;;;;;;"
                        "lambda de x = 103,923 passa de 90: os métodos aproximados não se aplicam (NBR 6118, "
                        "15.8.3.3).");
    // Tension: no second order, no intermediate section, no envelope (example 5.2's section aside).
    const std::string tension = lines[4].substr(lines[4].find(";48,49742"));
    // The four fields after the two slenderness values are empty; FSTopo and FSBase are not
    // checked.
    EXPECT_TRUE(tension.starts_with(";48,49742;19,39897;;;;;")) << tension;
    // The four fields from FSInt to FSmin are empty before the verdict.
    EXPECT_TRUE(tension.ends_with(";;;;;satisfatória")) << tension;
}

TEST(Batch, CommasTabsAndWindows1252) {
    ScratchFolder folder;
    std::string commas = kHeader;
    for (char& c : commas) {
        c = c == ';' ? ',' : c;
    }
    // Line feeds only and decimal points, with commas as delimiters.
    WriteBytes("commas.csv", commas + "\nP1,25,500,1.4,1.15,20,50,4,16,2,5,280,280,curvatura,ELU1,1200,3000,-1500,6000,2000\n");
    EXPECT_EQ(Batch("commas.csv").status, kBatchAllChecked);
    // The same factors as the semicolon case, written with commas as delimiters and points as
    // decimals. Reading the second CR LF line shows that the output ends its lines with CR LF even
    // though the input used bare line feeds.
    EXPECT_TRUE(SplitCrLfLines(ReadBytes("out.csv"))[1].ends_with(",1.459725,3.394102,,4526.826,3600,1.470588,satisfatória"));

    std::string tabs = kHeader;
    for (char& c : tabs) {
        c = c == ';' ? '\t' : c;
    }
    // With tabs either separator reads.
    WriteBytes("tabs.csv", tabs + "\r\nP1\t25\t500\t1,4\t1.15\t20\t50\t4\t16\t2\t5\t280\t280\tcurvatura\tELU1\t1200\t3000\t"
                                  "-1500\t6000\t2000\r\n");
    EXPECT_EQ(Batch("tabs.csv").status, kBatchAllChecked);
    // The output writes its decimals with a point.
    EXPECT_TRUE(SplitCrLfLines(ReadBytes("out.csv"))[1].ends_with("\t1.470588\tsatisfatória"));

    // Windows-1252: the element's name and the verdict's accent in that code page.
    WriteBytes("ansi.csv", "Elemento;fck;fyk;Gmc;Gms;hx;hy;d';fi;nx;ny;lex;ley;M\xE9todo;Combina\xE7\xE3o;NSd;MxTopo;"
                           "MxBase;MyTopo;MyBase\r\n"
                           "P\xE1tio;60;500;1,4;1,15;30;30;4,5;20;3;3;650;650;kapa;ELU;2500;5000;2500;-3000;-3000\r\n");
    EXPECT_EQ(Batch("ansi.csv").status, kBatchAllChecked);
    const std::string row = SplitCrLfLines(ReadBytes("out.csv"))[1];
    EXPECT_TRUE(row.starts_with("P\xE1tio;")) << row;
    // The verdict is written back in the input's code page, with its accents as single bytes.
    EXPECT_TRUE(row.ends_with(";0,5228925;n\xE3o satisfat\xF3ria")) << row;  // example 8
}

TEST(Batch, FileErrorsWriteNothing) {
    ScratchFolder folder;
    // A previous out.csv that every case must leave untouched.
    WriteBytes("out.csv", "earlier");
    WriteBytes("empty.csv", "");
    WriteBytes("nocolumn.csv", "Elemento;fck\r\nP1;25\r\n");
    WriteBytes("long.csv", kHeader + "\r\n" + std::string(2 << 20, 'x') + "\r\n");
    // A valid file, so in its case only the unwritable output path can fail.
    WriteBytes("good.csv", kHeader + "\r\nP1;25;500;1,4;1,15;20;50;4;16;2;5;280;280;curvatura;E;1200;0;0;0;0\r\n");
    const struct {
        const char* input;
        const char* output;
        const char* message;
    } cases[] = {
        {"missing.csv", "out.csv", "Não foi possível ler missing.csv.\n"},
        {"empty.csv", "out.csv", "empty.csv: arquivo vazio.\n"},
        {"nocolumn.csv", "out.csv", "nocolumn.csv: falta a coluna fyk.\n"},
        {"long.csv", "out.csv", "long.csv: a linha 2 passa de 1048576 bytes.\n"},
        {"good.csv", "no/such/folder/out.csv", "Não foi possível gravar no/such/folder/out.csv.\n"},
    };
    for (const auto& c : cases) {
        const BatchRun run = Batch(c.input, c.output);
        EXPECT_EQ(run.status, kBatchFileError) << c.input;
        EXPECT_EQ(run.errors, c.message);
        // This holds even in the last case, whose output is aimed at another path.
        EXPECT_EQ(ReadBytes("out.csv"), "earlier") << c.input;
    }
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) {
        ++entries;
    }
    // The five files this test wrote; missing.csv is never created, so any temporary file left by
    // a run would make six.
    EXPECT_EQ(entries, 5);  // no temporary file left
}

}  // namespace
}  // namespace sarvo::lance
