// The compiler's messages in a pupil's words: wrong programs through the real
// translator and Free Pascal, each with the Greek line that its first message
// gets and the ΓΛΩΣΣΑ line it names; and the explanation lines in the
// compiler's output.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "CompilerExplanation.h"
#include "ProgramRun.h"
#include "QStringPrinter.h"
#include "vireska/Codepage.h"

namespace vireska {
namespace {

// Lines 1-11; the case's own lines begin at line 12.
const char* const kHead[] = {
    "ΠΡΟΓΡΑΜΜΑ Λάθη",
    "ΣΤΑΘΕΡΕΣ",
    "  Μ = 0",
    "ΜΕΤΑΒΛΗΤΕΣ",
    "  ΑΚΕΡΑΙΕΣ: ι, κ, Π[5]",
    "  ΠΡΑΓΜΑΤΙΚΕΣ: χ",
    "  ΧΑΡΑΚΤΗΡΕΣ: ο",
    "  ΛΟΓΙΚΕΣ: λ",
    "ΑΡΧΗ",
    "  ΔΙΑΒΑΣΕ ι, κ, χ, ο",
    "  λ <- ΑΛΗΘΗΣ",
};

struct WrongProgram {
    const char* body;         // lines from 12 on, "\n" between them
    int glossaLine;           // the ΓΛΩΣΣΑ line the explanation names
    const char* explanation;  // the whole explanation line
    // Compared with the kind of each parsed compiler message, so that the test explains the first
    // message of this kind. "Warning" also makes the test expect the build to succeed, because a
    // warning alone does not stop it.
    const char* kind = "Error";
};

// Each row is one statement or block that the translator accepts but Free Pascal rejects or warns
// about. The rows rely on the head's declarations: Π has 5 places, so index 7 is out of range. Μ
// is the constant 0, so MOD Μ divides by zero. χ is ΠΡΑΓΜΑΤΙΚΗ, so it is wrong as a ΓΙΑ counter.
// The only warning case reads Π[1] before anything writes it.
const WrongProgram kWrongPrograms[] = {
    {"κ <- χ", 12, "Γραμμή 12: μια ΠΡΑΓΜΑΤΙΚΗ τιμή δεν μπορεί να εκχωρηθεί σε ΑΚΕΡΑΙΑ μεταβλητή (το ακέραιο μέρος της το δίνει η Α_Μ)"},
    {"κ <- κ / 2", 12, "Γραμμή 12: μια ΠΡΑΓΜΑΤΙΚΗ τιμή δεν μπορεί να εκχωρηθεί σε ΑΚΕΡΑΙΑ μεταβλητή (η / δίνει πάντα ΠΡΑΓΜΑΤΙΚΗ τιμή· η ακέραιη διαίρεση είναι η DIV)"},
    {"χ <- ο", 12, "Γραμμή 12: ένα κείμενο (ΧΑΡΑΚΤΗΡΕΣ) δεν μπορεί να εκχωρηθεί σε ΠΡΑΓΜΑΤΙΚΗ μεταβλητή"},
    {"ο <- κ", 12, "Γραμμή 12: μια ΑΚΕΡΑΙΑ τιμή δεν μπορεί να εκχωρηθεί σε μεταβλητή ΧΑΡΑΚΤΗΡΕΣ"},
    {"λ <- κ", 12, "Γραμμή 12: μια ΑΚΕΡΑΙΑ τιμή δεν μπορεί να εκχωρηθεί σε ΛΟΓΙΚΗ μεταβλητή"},
    {"κ <- λ", 12, "Γραμμή 12: μια ΛΟΓΙΚΗ τιμή δεν μπορεί να εκχωρηθεί σε ΑΚΕΡΑΙΑ μεταβλητή"},
    {"λ <- κ = ο", 12, "Γραμμή 12: δεν ταιριάζουν ΑΚΕΡΑΙΑ τιμή και κείμενο: οι δύο πλευρές μιας σύγκρισης ή μιας πράξης πρέπει να είναι του ίδιου είδους"},
    {"ΑΝ κ ΤΟΤΕ\nΓΡΑΨΕ 1\nΤΕΛΟΣ_ΑΝ", 12, "Γραμμή 12: η συνθήκη πρέπει να είναι ΛΟΓΙΚΗ (για παράδειγμα κ > 0), όχι ΑΚΕΡΑΙΑ τιμή"},
    {"ΟΣΟ χ ΕΠΑΝΑΛΑΒΕ\nΓΡΑΨΕ 1\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", 12, "Γραμμή 12: η συνθήκη πρέπει να είναι ΛΟΓΙΚΗ (για παράδειγμα κ > 0), όχι ΠΡΑΓΜΑΤΙΚΗ τιμή"},
    {"κ <- Π[χ]", 12, "Γραμμή 12: ο δείκτης ενός πίνακα πρέπει να είναι ΑΚΕΡΑΙΟΣ, όχι ΠΡΑΓΜΑΤΙΚΗ τιμή"},
    {"ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ χ\nΓΡΑΨΕ ι\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", 12, "Γραμμή 12: η ΓΙΑ θέλει ΑΚΕΡΑΙΕΣ τιμές για την αρχή, το τέλος και το βήμα, όχι ΠΡΑΓΜΑΤΙΚΗ τιμή"},
    {"χ <- Τ_Ρ(ο)", 12, "Γραμμή 12: η Τ_Ρ θέλει αριθμό, όχι κείμενο"},
    {"κ <- Α_Μ(ο)", 12, "Γραμμή 12: η Α_Μ θέλει αριθμό, όχι κείμενο"},
    {"κ <- ο + 1", 12, "Γραμμή 12: η πράξη + δεν γίνεται ανάμεσα σε κείμενο και ΑΚΕΡΑΙΑ τιμή"},
    {"κ <- χ MOD 2", 12, "Γραμμή 12: η πράξη MOD δεν γίνεται ανάμεσα σε ΠΡΑΓΜΑΤΙΚΗ τιμή και ΑΚΕΡΑΙΑ τιμή"},
    {"κ <- 'α' - 1", 12, "Γραμμή 12: η πράξη - δεν γίνεται ανάμεσα σε κείμενο και ΑΚΕΡΑΙΑ τιμή"},
    {"κ <- κ ΚΑΙ λ", 12, "Γραμμή 12: η πράξη ΚΑΙ δεν γίνεται ανάμεσα σε ΑΚΕΡΑΙΑ τιμή και ΛΟΓΙΚΗ τιμή"},
    {"κ <- κ DIV 0", 12, "Γραμμή 12: διαίρεση με το μηδέν: ο διαιρέτης μιας DIV, MOD ή / είναι 0"},
    {"κ <- κ MOD Μ", 12, "Γραμμή 12: διαίρεση με το μηδέν: ο διαιρέτης μιας DIV, MOD ή / είναι 0"},
    {"Π[7] <- 1", 12, "Γραμμή 12: η θέση 7 είναι έξω από τα όρια του πίνακα (1 έως 5)"},
    {"κ <- 99999999999", 12, "Γραμμή 12: ο αριθμός 99999999999 δεν χωράει εδώ (επιτρέπονται τιμές από -2147483648 έως 2147483647)"},
    {"ΓΙΑ ι ΑΠΟ 1 ΜΕΧΡΙ 3\nι <- 5\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", 13, "Γραμμή 13: ο μετρητής ι μιας ΓΙΑ δεν μπορεί να αλλάξει τιμή μέσα στην ίδια τη ΓΙΑ"},
    {"ΓΙΑ χ ΑΠΟ 1 ΜΕΧΡΙ 3\nΓΡΑΨΕ χ\nΤΕΛΟΣ_ΕΠΑΝΑΛΗΨΗΣ", 12, "Γραμμή 12: ο μετρητής μιας ΓΙΑ πρέπει να είναι ΑΚΕΡΑΙΑ μεταβλητή"},
    {"ΕΠΙΛΕΞΕ χ\nΠΕΡΙΠΤΩΣΗ 1\nΓΡΑΨΕ 1\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", 12, "Γραμμή 12: η ΕΠΙΛΕΞΕ δουλεύει με ΑΚΕΡΑΙΑ τιμή ή κείμενο, όχι με ΠΡΑΓΜΑΤΙΚΗ"},
    {"ΕΠΙΛΕΞΕ κ\nΠΕΡΙΠΤΩΣΗ 'α'\nΓΡΑΨΕ 1\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", 13, "Γραμμή 13: η τιμή της ΠΕΡΙΠΤΩΣΗ δεν είναι του ίδιου είδους με την έκφραση της ΕΠΙΛΕΞΕ"},
    {"ΕΠΙΛΕΞΕ κ\nΠΕΡΙΠΤΩΣΗ 1\nΓΡΑΨΕ 1\nΠΕΡΙΠΤΩΣΗ 1\nΓΡΑΨΕ 2\nΤΕΛΟΣ_ΕΠΙΛΟΓΩΝ", 15, "Γραμμή 15: η ίδια τιμή υπάρχει σε δύο ΠΕΡΙΠΤΩΣΗ της ίδιας ΕΠΙΛΕΞΕ"},
    {"ΔΙΑΒΑΣΕ λ", 12, "Γραμμή 12: η ΔΙΑΒΑΣΕ διαβάζει ΑΚΕΡΑΙΕΣ, ΠΡΑΓΜΑΤΙΚΕΣ μεταβλητές και ΧΑΡΑΚΤΗΡΕΣ, όχι ΛΟΓΙΚΕΣ ή ολόκληρο πίνακα"},
    {"Μ <- 1", 12, "Γραμμή 12: εδώ χρειάζεται μεταβλητή· μια σταθερά δεν αλλάζει τιμή"},
    {"ΓΡΑΨΕ Π[1]", 12, "Γραμμή 12, προσοχή: η μεταβλητή Π χρησιμοποιείται πριν πάρει τιμή", "Warning"},
};

// Builds the whole program: the head, then each body line indented by two spaces like the head's
// statements, then ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ. For example, a three-line body gives 11 + 3 + 1 = 15 lines.
// The lines are converted to Windows-1253 bytes, the form that TranslateProgram takes here.
std::vector<std::string> ProgramLines(const char* body) {
    std::vector<std::string> lines;
    QStringList all;
    for (const char* line : kHead) all << QString::fromUtf8(line);
    for (const QString& line : QString::fromUtf8(body).split(u'\n')) all << QStringLiteral("  ") + line;
    all << QStringLiteral(u"ΤΕΛΟΣ_ΠΡΟΓΡΑΜΜΑΤΟΣ");
    // value() is taken without a check, so every case's text must be convertible to the code page.
    for (const QString& line : all) lines.push_back(Utf8ToCp1253(line.toStdString()).value());
    return lines;
}

class WrongProgramTest : public ::testing::TestWithParam<WrongProgram> {};

// Translates the case, compiles it with the real Free Pascal, takes the first compiler message of
// the expected kind, and checks the Greek explanation of it. It checks both the ΓΛΩΣΣΑ line the
// explanation names and the full text of the line.
TEST_P(WrongProgramTest, ItsFirstMessageIsExplainedAtItsLine) {
    const CompilerSetup compiler = LocateFreePascal();
    // Without the compiler or one of its required files the case is skipped rather than failed.
    if (FirstMissingFile(compiler)) GTEST_SKIP() << "Free Pascal (fpc) is not installed";
    const WrongProgram& wrong = GetParam();
    const TranslatedProgram program = TranslateProgram(ProgramLines(wrong.body), "Lathi.glo", false);
    // The translation itself must not fail; each case is meant to reach the compiler, and the
    // translator's messages are printed if it does not.
    ASSERT_FALSE(program.failed) << program.messages.join(u'\n').toStdString();
    QTemporaryDir folder;
    const CompiledProgram compiled =
        CompileProgram(compiler, folder.path(), QStringLiteral("Lathi"), program.pascalLines, program.map);
    ASSERT_TRUE(compiled.problem.isEmpty()) << compiled.problem.toStdString();
    // An error must leave nothing built and a warning must still build, so the expected kind also
    // decides the build result.
    EXPECT_EQ(compiled.built, QLatin1String(wrong.kind) == QLatin1String("Warning"));

    std::optional<CompilerMessage> first;
    // Lines that do not parse as messages, such as the banner, are passed over, and so are
    // messages of the other kind.
    for (const QString& line : compiled.output.split(u'\n')) {
        const std::optional<CompilerMessage> message = ParseCompilerMessage(line);
        if (message && message->kind == QLatin1String(wrong.kind)) {
            first = message;
            break;
        }
    }
    ASSERT_TRUE(first) << compiled.output.toStdString();
    // The message must be about the generated Pascal file and not some other file the compiler
    // reports on.
    EXPECT_TRUE(IsAboutFile(*first, compiled.pascalFile));
    // Maps the message's Pascal line back through program.map to the ΓΛΩΣΣΑ line it came from.
    const Explanation explanation = ExplainCompilerMessage(*first, program.pascalLines, program.map);
    EXPECT_EQ(explanation.glossaLine, wrong.glossaLine) << first->text.toStdString();
    EXPECT_EQ(ExplanationLine(explanation, first->line), QString::fromUtf8(wrong.explanation))
        << first->text.toStdString();
}

// One test instance per row of kWrongPrograms.
INSTANTIATE_TEST_SUITE_P(RealCompiler, WrongProgramTest, ::testing::ValuesIn(kWrongPrograms));

// The explanation stands under each message about the program's own file,
// indented, and leaves every other line as the compiler wrote it.
TEST(ExplainCompilerOutput, PutsOneLineUnderEachMessageOfTheProgramsFile) {
    SourceMap map;
    map.codeLineSource = {0, 0, 3};
    map.sourceLines = {QStringLiteral(u"ΠΡΟΓΡΑΜΜΑ Α"), QStringLiteral(u"ΑΡΧΗ"), QStringLiteral(u"  κ <- 1 / 0")};
    // The output mixes cases. An error whose text the explanations do not know still gets a
    // general line. A warning about a different file gets nothing. A hint gets the warning-style
    // line. A message without a column and a bare Fatal line get nothing.
    const QString output = QStringLiteral(
        "Free Pascal Compiler version 3.2.2\n"
        "Kyklos.pas(3,8) Error: Something the table does not know\n"
        "vireskacheck.pas(3,1) Warning: unreachable code\n"
        "Kyklos.pas(9,1) Hint: Start of reading config file\n"
        "Kyklos.pas(12) Fatal: There were 1 errors compiling module, stopping\n"
        "Fatal: Compilation aborted");
    // Only the file name of the full path is matched against the messages, so "Kyklos.pas(...)"
    // counts and "vireskacheck.pas(...)" does not. The empty argument means no Pascal lines are
    // given.
    const QStringList lines =
        ExplainCompilerOutput(output, QStringLiteral("/w/My Programs/Kyklos.pas"), {}, map).split(u'\n');
    // Each explanation is indented by four spaces, stands directly under its message, and leaves
    // the compiler's own lines unchanged and in order.
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("Free Pascal Compiler version 3.2.2"),
                         QStringLiteral("Kyklos.pas(3,8) Error: Something the table does not know"),
                         QStringLiteral(u"    Γραμμή 3: ο μεταγλωττιστής βρήκε λάθος σε αυτή τη γραμμή (δείτε το μήνυμα από πάνω)"),
                         QStringLiteral("vireskacheck.pas(3,1) Warning: unreachable code"),
                         QStringLiteral("Kyklos.pas(9,1) Hint: Start of reading config file"),
                         QStringLiteral(u"    Γραμμή Pascal 9, προσοχή: ο μεταγλωττιστής προειδοποιεί για κάτι ύποπτο σε αυτή τη γραμμή (δείτε το μήνυμα από πάνω)"),
                         QStringLiteral("Kyklos.pas(12) Fatal: There were 1 errors compiling module, stopping"),
                         QStringLiteral("Fatal: Compilation aborted"),
                     }));
    // IsExplanationLine tells an inserted explanation apart from the compiler's own message line
    // above it.
    EXPECT_TRUE(IsExplanationLine(lines[2]));
    EXPECT_FALSE(IsExplanationLine(lines[1]));
}

}  // namespace
}  // namespace vireska
