// Code page 737, the Pascal file's bytes, the compiler output's line breaks
// and the work file names.
#include <gtest/gtest.h>

#include <QDir>
#include <string>

#include "ConsoleText.h"
#include "QStringPrinter.h"
#include "OemGreek.h"
#include "WorkFiles.h"
#include "vireska/Codepage.h"
#include "vireska/Translator.h"

namespace vireska {
namespace {

// Turns byte values into a string. Each value is narrowed to char, so values up to 0xFF keep their
// byte.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) bytes += static_cast<char>(v);
    return bytes;
}

// Converts a UTF-8 literal to Windows-1253 bytes, the input that ToOemGreek takes. value() assumes
// the text is convertible.
std::string Cp1253(const char* utf8) {
    return Utf8ToCp1253(utf8).value();
}

// ASCII passes through unchanged and each Greek letter becomes the single byte listed. In the
// second check the accented capital comes out as the plain letter's byte.
TEST(ToOemGreek, WritesTheGreetingByteForByte) {
    EXPECT_EQ(ToOemGreek(Cp1253("writeln('Καλή μέρα');")),
              Bytes({0x77, 0x72, 0x69, 0x74, 0x65, 0x6C, 0x6E, 0x28, 0x27, 0x89, 0x98, 0xA2, 0xE3, 0x20,
                     0xA3, 0xE2, 0xA8, 0x98, 0x27, 0x29, 0x3B}));
    EXPECT_EQ(ToOemGreek(Cp1253("Ώρα")), Bytes({0x97, 0xA8, 0x98}));
}

// Each row is an input byte in Windows-1253 and the byte expected in code page 737. The rows cover
// both ends of each run of letters, ASCII, the two letters that stay, and other bytes that pass
// through unchanged.
TEST(ToOemGreek, MapsEveryRowOfTheTable) {
    const struct {
        int windows1253;
        int cp737;
    } rows[] = {
        {0xC1, 0x80}, {0xD1, 0x90},                              // Α, Ρ
        {0xD3, 0x91}, {0xD9, 0x97},                              // Σ, Ω
        {0xE1, 0x98}, {0xF1, 0xA8},                              // α, ρ
        {0xF3, 0xA9}, {0xF2, 0xAA},                              // σ, ς
        {0xF4, 0xAB}, {0xF8, 0xAF},                              // τ, ψ
        {0xF9, 0xE0},                                            // ω
        {0xDC, 0xE1}, {0xDD, 0xE2}, {0xDE, 0xE3}, {0xFA, 0xE4}, {0xDF, 0xE5},
        {0xFC, 0xE6}, {0xFD, 0xE7}, {0xFB, 0xE8}, {0xFE, 0xE9},  // accented small letters
        {0xA2, 0x80}, {0xB8, 0x84}, {0xB9, 0x86}, {0xBA, 0x88}, {0xDA, 0x88},
        {0xBC, 0x8E}, {0xBE, 0x93}, {0xDB, 0x93}, {0xBF, 0x97},  // accented capitals lose the accent
        {'A', 'A'},   {'z', 'z'},   {'0', '0'},   {';', ';'},   {0x20, 0x20},
        {0xC0, 0xC0}, {0xE0, 0xE0},                              // ΐ and ΰ stay
        {0xA3, 0xA3}, {0xA9, 0xA9}, {0xB0, 0xB0}, {0xD2, 0xD2}, {0xFF, 0xFF},
    };
    // Each row is checked on its own, and a failure prints the input byte in hex.
    for (const auto& row : rows)
        EXPECT_EQ(ToOemGreek(Bytes({row.windows1253})), Bytes({row.cp737})) << std::hex << row.windows1253;
}

// Every unaccented letter, every accented small letter and ϊ ϋ survive a trip there and back.
// Accented capitals do not survive that trip, so their code page 737 bytes are checked separately
// against the accented capitals in Windows-1253.
TEST(OemGreekToAnsi, GivesBackEveryGreekLetter) {
    const std::string letters = Cp1253("ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩαβγδεζηθικλμνξοπρσςτυφχψωάέήίόύώϊϋ");
    EXPECT_EQ(OemGreekToAnsi(ToOemGreek(letters)), letters);
    EXPECT_EQ(OemGreekToAnsi(Bytes({0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF4, 0xF5})),
              Cp1253("ΆΈΉΊΌΎΏΪΫ"));
    EXPECT_EQ(OemGreekToAnsi("Error: x.pas(3,1)"), "Error: x.pas(3,1)");
}

// "\r\n\r" becomes "\r\n" in a single left-to-right pass, and text already replaced is not looked
// at again. For example, in "\r\n\r\n\r\n" the first three characters collapse to "\r\n". Scanning
// then resumes at "\n\r\n", which holds no match, giving "\r\n\n\r\n".
TEST(CollapseCrLfCr, ReplacesInOnePassWithoutRescanning) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"\r\n\r\n\r\n", "\r\n\n\r\n"},
        {"a\r\n\rb", "a\r\nb"},
        {"\r\n\r", "\r\n"},
        {"\r\n\r\r\n\r", "\r\n\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\nb\n", "a\nb\n"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CollapseCrLfCr(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

// UTF-8 output is decoded as is and then has "\r\n\r" collapsed. Code page 737 output comes back
// as text, and a capital that lost its accent on the way out stays unaccented.
TEST(CompilerOutputText, ReadsTheConsoleCodePage) {
    EXPECT_EQ(CompilerOutputText(QByteArray("a.pas(1,2) Error: \xCE\xA9\r\n\r\n\r", -1), ConsoleCodePage::Utf8),
              QString::fromUtf8("a.pas(1,2) Error: Ω\r\n\n\r"));
    EXPECT_EQ(CompilerOutputText(QByteArray::fromStdString(ToOemGreek(Cp1253("Ώρα: ά"))), ConsoleCodePage::OemGreek),
              QString::fromUtf8("Ωρα: ά"));
}

// A line break at the very end adds no line, but the break before it still does. So "a\n\n" gives
// "a" and one empty line, and "\r\n" counts as one break.
TEST(PaneLines, AFinalLineBreakStartsNoLine) {
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(PaneLines(QString::fromUtf8(c.text)), c.lines) << c.text;
}

// Every line ends in "\r\n", an empty last line included. An empty list gives no bytes at all. In
// code page 737 the CJK character, which it cannot hold, is written as '?'.
TEST(PascalFileBytes, EndsEveryLineWithCrLfInTheConsoleCodePage) {
    const QStringList lines = {QString::fromUtf8("writeln('Καλή μέρα');"), QString()};
    EXPECT_EQ(PascalFileBytes(lines, ConsoleCodePage::OemGreek).toStdString(),
              ToOemGreek(Cp1253("writeln('Καλή μέρα');")) + "\r\n\r\n");
    EXPECT_EQ(PascalFileBytes(lines, ConsoleCodePage::Utf8), QByteArray("writeln('Καλή μέρα');\r\n\r\n"));
    EXPECT_TRUE(PascalFileBytes({}, ConsoleCodePage::Utf8).isEmpty());
    EXPECT_EQ(PascalFileBytes({QString::fromUtf8("€ 中")}, ConsoleCodePage::OemGreek), QByteArray("\x80 ?\r\n"));
}

// The cases fix how names are built. A lowercase ".glo" gives way to the new suffix, even twice as
// in "a.glo.glo", while "Kyklos.GLO" only gets the suffix appended. The double quote and the
// backslash become '_' and the other shell characters stay. A name that is exactly a unit's name
// (math, SysUtils, system) gets '_', but "mathematics" and "math.glo.glo" do not.
TEST(WorkFiles, AreNamedAfterTheDocument) {
    const struct {
        const char* document;
        const char* pascal;
        const char* program;
        const char* object;
    } cases[] = {
        {"Kyklos.glo", "Kyklos.pas", "Kyklos.exe", "Kyklos.o"},
        {"a.glo.glo", "a.pas.pas", "a.exe.exe", "a.o.o"},
        {"Ανώνυμο.glo", "Ανώνυμο.pas", "Ανώνυμο.exe", "Ανώνυμο.o"},
        {"prog(1) $a;'b `x`.glo", "prog(1) $a;'b `x`.pas", "prog(1) $a;'b `x`.exe", "prog(1) $a;'b `x`.o"},
        {"Kyklos.GLO", "Kyklos.GLO.pas", "Kyklos.GLO.exe", "Kyklos.GLO.o"},
        {"notes", "notes.pas", "notes.exe", "notes.o"},
        {"say \"hi\"\\now.glo", "say _hi__now.pas", "say _hi__now.exe", "say _hi__now.o"},
        {"math.glo", "math_.pas", "math_.exe", "math_.o"},
        {"SysUtils.glo", "SysUtils_.pas", "SysUtils_.exe", "SysUtils_.o"},
        {"math.glo.glo", "math.pas.pas", "math.exe.exe", "math.o.o"},
        {"system", "system_.pas", "system_.exe", "system_.o"},
        {"mathematics.glo", "mathematics.pas", "mathematics.exe", "mathematics.o"},
    };
    // The folder name contains a space, so the paths are checked as plain strings joined with '/'.
    const QString folder = QStringLiteral("/home/pupil/My Programs");
    for (const auto& c : cases) {
        const WorkFiles files = WorkFilesFor(QString::fromUtf8(c.document), folder);
        EXPECT_EQ(files.Pascal, folder + "/" + QString::fromUtf8(c.pascal)) << c.document;
        EXPECT_EQ(files.Program, folder + "/" + QString::fromUtf8(c.program)) << c.document;
        EXPECT_EQ(files.Object, folder + "/" + QString::fromUtf8(c.object)) << c.document;
    }
}

// The window's name for a document never saved is the translator's.
TEST(WorkFiles, UnnamedDocumentNameIsTheTranslatorsUnnamedDocument) {
    // The window's name must be the translator's UnnamedDocument after conversion from
    // Windows-1253.
    EXPECT_EQ(UnnamedDocumentName(), QString::fromUtf8("Ανώνυμο"));
    EXPECT_EQ(UnnamedDocumentName().toStdString(), Cp1253ToUtf8(UnnamedDocument));
}

// Only the exact unnamed name gets ".glo" added. A name that already ends in ".glo", the lowercase
// form, and any other name come back unchanged.
TEST(WorkFiles, UnnamedDocumentIsBuiltAsAnonymousGlo) {
    EXPECT_EQ(BuildDocumentName(QString::fromUtf8("Ανώνυμο")), QString::fromUtf8("Ανώνυμο.glo"));
    EXPECT_EQ(BuildDocumentName(QString::fromUtf8("Ανώνυμο.glo")), QString::fromUtf8("Ανώνυμο.glo"));
    EXPECT_EQ(BuildDocumentName(QString::fromUtf8("ανώνυμο")), QString::fromUtf8("ανώνυμο"));
    EXPECT_EQ(BuildDocumentName(QString::fromUtf8("Kyklos.glo")), QString::fromUtf8("Kyklos.glo"));
}

// Only the text after the last dot is replaced, so "a.pas.pas" keeps its first ".pas".
TEST(WorkFiles, CompilerObjectIsThePascalNameUpToItsLastDot) {
    EXPECT_EQ(CompilerObjectFile(QStringLiteral("/w/a.pas.pas")), QStringLiteral("/w/a.pas.o"));
    EXPECT_EQ(CompilerObjectFile(QStringLiteral("/w/My Programs/K.pas")), QStringLiteral("/w/My Programs/K.o"));
}

}  // namespace
}  // namespace vireska
