// Program files: the names Save As refuses, the byte-exact Windows-1253
// round trip, saving that never damages the old file, and the folder
// "My Programs".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "DocumentFile.h"

#include "AppTestSupport.h"

namespace {

// Each case pairs a path with the exact text RefusedSaveName must return, and an empty QString
// means the name is accepted. The cases show that only the file-name part is checked, in any
// letter case and after either slash or backslash, and that a name merely beginning with a refused
// word, such as systemx or mathimata, passes.
TEST(DocumentFile, SaveAsNameChecks) {
    const QString reserved = QStringLiteral("Ακατάλληλο όνομα αρχείου.\r\nΔοκιμάστε ξανά με άλλο όνομα.");
    const QString blank =
        QStringLiteral("Χαρακτήρας ΚΕΝΟΥ στο όνομα αρχείου.\r\nΔοκιμάστε ξανά με άλλο όνομα χωρίς ΚΕΝΑ.");
    // The refusals are kept as whole strings, CR LF included, so any change to their wording or
    // line break fails here.
    const struct {
        const char* path;
        QString refusal;
    } cases[] = {
        {"/home/pupil/My Programs/system.glo", reserved},
        {"/home/pupil/System.GLO", reserved},
        {"math.glo", reserved},
        {"C:\\Vireska\\My Programs\\PPC386.glo", reserved},
        {"sysinitpas.glo", reserved},
        {"windows", reserved},
        {"/tmp/my prog.glo", blank},
        {"/tmp/my folder/prog.glo", QString()},  // only the file name counts
        {"systemx.glo", QString()},
        {"mathimata.glo", QString()},
        {"math.gloss.glo", QString()},  // ".glo" goes, "ss.glo" stays
        {"Κύκλος.glo", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vireska::RefusedSaveName(QString::fromUtf8(c.path)), c.refusal) << c.path;
}

// Going by the cases, the base is the text before the first dot followed by whatever is left after
// the four characters from that dot on. So "a.b.glo" loses ".b.g" and keeps "lo", giving "alo";
// "x.g" has fewer than four characters from its dot, so only "x" stays; ".glo" gives an empty
// base.
TEST(DocumentFile, BaseNameDropsFourCharactersFromTheFirstDot) {
    const struct { const char* name; const char* base; } cases[] = {
        {"name.glo", "name"}, {"name", "name"}, {"a.b.glo", "alo"}, {"x.g", "x"}, {".glo", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vireska::SaveAsBaseName(QString::fromUtf8(c.name)), QString::fromUtf8(c.base));
    // FileNamePart splits on backslash as well as slash, and a name with no separator comes back
    // whole.
    EXPECT_EQ(vireska::FileNamePart(QStringLiteral("C:\\a\\b.glo")), QStringLiteral("b.glo"));
    EXPECT_EQ(vireska::FileNamePart(QStringLiteral("/a/b.glo")), QStringLiteral("b.glo"));
    EXPECT_EQ(vireska::FileNamePart(QStringLiteral("Ανώνυμο")), QStringLiteral("Ανώνυμο"));
}

// Every byte that Windows-1253 defines comes back unchanged, CR LF included.
TEST(DocumentFile, Windows1253RoundTripIsByteExact) {
    QTemporaryDir folder;
    QByteArray bytes = "\xd0\xd1\xcf\xc3\xd1\xc1\xcc\xcc\xc1 x\r\n\tline\r\n";
    // Every byte from 0x20 to 0xff that the code page assigns is appended after a program header,
    // so each printable character passes through both reading and writing.
    for (int byte = 0x20; byte <= 0xff; ++byte) {
        if (byte == 0x81 || byte == 0x88 || byte == 0x8a || byte == 0x8c || byte == 0x8d ||
            byte == 0x8e || byte == 0x8f || byte == 0x90 || byte == 0x98 || byte == 0x9a ||
            byte == 0x9c || byte == 0x9d || byte == 0x9e || byte == 0x9f || byte == 0xaa ||
            byte == 0xd2 || byte == 0xff)
            continue;  // unassigned in the code page
        bytes += char(byte);
    }
    // The trailing empty lines check that final CR LF pairs are neither dropped nor added on the
    // way back.
    bytes += "\r\n\r\n";
    const QString original = folder.filePath(QStringLiteral("in.glo"));
    WriteBytes(original, bytes);

    const vireska::DocumentRead read = vireska::ReadDocument(original);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_TRUE(read.text.startsWith(QStringLiteral("ΠΡΟΓΡΑΜΜΑ x\r\n\tline\r\n")));

    const QString copy = folder.filePath(QStringLiteral("out.glo"));
    // Writing to a second file means the byte comparison tests what WriteDocument produces from
    // the decoded text, not a file that was never rewritten.
    ASSERT_EQ(vireska::WriteDocument(copy, read.text).outcome, vireska::DocumentWrite::Outcome::Saved);
    EXPECT_EQ(ReadBytes(copy), bytes);
}

// A character Windows-1253 lacks is named with its line; nothing is written
// and an existing file keeps its bytes.
TEST(DocumentFile, UnstorableCharacterIsRefusedByName) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prog.glo"));
    WriteBytes(path, "old\r\n");
    const vireska::DocumentWrite written =
        vireska::WriteDocument(path, QStringLiteral("ΓΡΑΨΕ 1\r\nΓΡΑΨΕ 'ő'\r\n"));
    EXPECT_EQ(written.outcome, vireska::DocumentWrite::Outcome::Unstorable);
    EXPECT_TRUE(written.message.contains(QStringLiteral("«ő»"))) << written.message.toStdString();
    EXPECT_TRUE(written.message.contains(QStringLiteral("γραμμή 2"))) << written.message.toStdString();
    // The refusal must come before the existing file is truncated or replaced.
    EXPECT_EQ(ReadBytes(path), QByteArray("old\r\n"));
}

TEST(DocumentFile, FailuresCarryTheSystemsMessage) {
    QTemporaryDir folder;
    // Creation fails because the intermediate folders do not exist. The message must start with
    // the fixed prefix and be longer than it, so the system's reason has to follow.
    const QString missing = folder.filePath(QStringLiteral("no/such/folder/prog.glo"));
    const vireska::DocumentWrite written = vireska::WriteDocument(missing, QStringLiteral("x"));
    EXPECT_EQ(written.outcome, vireska::DocumentWrite::Outcome::Failed);
    EXPECT_TRUE(written.message.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(missing)))
        << written.message.toStdString();
    EXPECT_GT(written.message.size(), QStringLiteral("Cannot create file \"%1\". ").arg(missing).size());

    const vireska::DocumentRead read = vireska::ReadDocument(missing);
    EXPECT_FALSE(read.ok);
    // Reading the same missing path fails with the matching "Cannot open file" prefix.
    EXPECT_TRUE(read.error.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(missing)));
}

TEST(DocumentFile, MyProgramsBesideTheExecutableOrInTheUsersDocuments) {
    QTemporaryDir executable;
    const QString beside = vireska::MyProgramsFolder(executable.path());
    EXPECT_EQ(beside, QDir(executable.path()).filePath(QStringLiteral("My Programs")));
    EXPECT_TRUE(QDir(beside).exists());

    // Test mode sends QStandardPaths to a scratch location, so the fallback folder is not made in
    // the real documents folder. It is switched off straight away so later tests see normal paths.
    QStandardPaths::setTestModeEnabled(true);
    // No folder can be created under /proc, which forces the fallback to the user's documents.
    const QString personal = vireska::MyProgramsFolder(QStringLiteral("/proc/no-such-program-folder"));
    QStandardPaths::setTestModeEnabled(false);
    // The fallback nests "My Programs" inside a "Vireska" folder.
    EXPECT_TRUE(personal.endsWith(QStringLiteral("Vireska/My Programs"))) << personal.toStdString();
    EXPECT_TRUE(QDir(personal).exists());
}

}  // namespace
