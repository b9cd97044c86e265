// The run-time check inside Pascal programs written for the test: the kinds
// of error that a ΓΛΩΣΣΑ program of the default level cannot make on
// purpose (endless recursion, the heap running out, the ΓΙΑ step of 0 that
// the textbook level checks, any other code), each reported at its line.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ProgramRun.h"
#include "QStringPrinter.h"

namespace vireska {
namespace {

struct PascalCase {
    const char* what;
    const char* pascal;   // lines joined by "\n"
    int line;             // the line the report names (each Pascal line stands for itself)
    int code;
};

const PascalCase kCases[] = {
    {"stack overflow",
     "program deep;\nprocedure down(n: longint);\nvar pad: array[1..64] of longint;\nbegin\n"
     "  pad[1] := n;\n  down(n + 1);\n  if pad[1] = 0 then writeln(pad[2]);\nend;\nbegin\n  down(1);\nend.",
     6, 202},
    {"out of memory",
     "program heap;\nvar p: pointer;\nbegin\n  writeln('x');\n  getmem(p, high(ptrint) div 4);\n  writeln(ptrint(p));\nend.",
     5, 203},
    {"ΓΙΑ step of zero", "program step;\nbegin\n  writeln('x');\n  runerror(250);\nend.", 4, 250},
    {"any other code", "program other;\nbegin\n  writeln('x');\n  runerror(42);\nend.", 4, 42},
};

class PascalRuntimeTest : public ::testing::TestWithParam<PascalCase> {};

TEST_P(PascalRuntimeTest, IsReportedAtItsLineWithItsSentence) {
    const CompilerSetup compiler = LocateFreePascal();
    if (FirstMissingFile(compiler)) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
    const PascalCase& c = GetParam();
    SourceMap map;
    map.sourceLines = QString::fromUtf8(c.pascal).split(u'\n');
    for (int line = 1; line <= map.sourceLines.size(); ++line) map.codeLineSource.push_back(line);
    QTemporaryDir folder;
    const CompiledProgram compiled =
        CompileProgram(compiler, folder.path(), QStringLiteral("check"), map.sourceLines, map);
    ASSERT_TRUE(compiled.built) << compiled.output.toStdString() << compiled.problem.toStdString();
    const ProgramRun run = RunProgram(compiled, 60);
    EXPECT_EQ(run.end, ProgramRun::End::RuntimeError);
    EXPECT_EQ(run.exitCode, c.code);
    ASSERT_TRUE(run.report);
    if (c.code == 202) {  // the check stands at the entry of the subprogram or at its call
        EXPECT_GE(run.report->glossaLine, 2);
        EXPECT_LE(run.report->glossaLine, c.line);
    } else {
        EXPECT_EQ(run.report->glossaLine, c.line);
    }
    EXPECT_EQ(run.report->sentence, RuntimeErrorSentence(c.code));
    ASSERT_FALSE(run.report->details.isEmpty());
    EXPECT_EQ(run.report->details[0],
              QString::number(run.report->glossaLine) + QStringLiteral(" | ") +
                  map.GlossaText(run.report->glossaLine));
}

INSTANTIATE_TEST_SUITE_P(RealCompiler, PascalRuntimeTest, ::testing::ValuesIn(kCases));

TEST(RuntimeErrorSentence, NamesAnyOtherCode) {
    EXPECT_EQ(RuntimeErrorSentence(250), QStringLiteral(u"το βήμα της ΓΙΑ είναι μηδέν, οπότε η επανάληψη δεν θα τελείωνε ποτέ"));
    EXPECT_EQ(RuntimeErrorSentence(42), QStringLiteral(u"το πρόγραμμα σταμάτησε με σφάλμα εκτέλεσης (κωδικός 42)"));
    EXPECT_NE(RuntimeErrorSentence(201, true), RuntimeErrorSentence(201, false));
}

// A report whose line is known leads there from SourceDebug; its details are
// indented under it.
TEST(RuntimeReportPaneLines, NameTheDocumentAndTheLine) {
    RuntimeReport report{7, QStringLiteral(u"διαίρεση με το μηδέν"), {QStringLiteral(u"7 | α <- β / γ")}};
    EXPECT_EQ(RuntimeReportPaneLines(report, QStringLiteral("Kyklos.glo")),
              (QStringList{QStringLiteral(u"Kyklos.glo(7) Σφάλμα: κατά την εκτέλεση, διαίρεση με το μηδέν"),
                           QStringLiteral(u"    7 | α <- β / γ")}));
    report.glossaLine = 0;
    EXPECT_EQ(RuntimeReportPaneLines(report, QStringLiteral("Kyklos.glo")).first(),
              QStringLiteral(u"Kyklos.glo Σφάλμα: κατά την εκτέλεση, διαίρεση με το μηδέν"));
}

}  // namespace
}  // namespace vireska
