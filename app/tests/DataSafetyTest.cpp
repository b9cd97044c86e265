// A pupil's work is never lost: a save killed halfway leaves the old file
// whole; a file system that refuses the write leaves the document as it was
// and says so; unusual files open in the real window and save back intact;
// characters that Windows-1253 lacks are never dropped without a word.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <sys/mount.h>
#include <unistd.h>

#include "DocumentFile.h"
#include "FakeDialogs.h"
#include "MainForm.h"
#include "RichEditPane.h"
#include "vireska/Codepage.h"

#include "AppTestSupport.h"

namespace {

// Set in the environment of the child process that saves until it is killed.
const char kSaveChildVariable[] = "VIRESKA_SAVE_CHILD_FILE";

// A ΓΛΩΣΣΑ program of about `size` bytes whose lines all carry `mark`.
QString LargeProgram(int size, const QString& mark) {
    QString text;
    text.reserve(size + 64);
    for (int line = 1; text.size() < size; ++line)
        text += QStringLiteral("ΓΡΑΨΕ '%1 γραμμή %2'\r\n").arg(mark).arg(line);
    return text;
}

QByteArray Cp1253(const QString& text) {
    const std::optional<std::string> bytes = vireska::Utf8ToCp1253(text.toStdString());
    return bytes ? QByteArray(bytes->data(), qsizetype(bytes->size())) : QByteArray();
}

QString FromCp1253(const QByteArray& bytes) {
    return QString::fromStdString(vireska::Cp1253ToUtf8(std::string_view(bytes.constData(), bytes.size())));
}

// The byte values that Windows-1253 leaves unassigned.
bool Unassigned(int byte) {
    for (int value : {0x81, 0x88, 0x8a, 0x8c, 0x8d, 0x8e, 0x8f, 0x90, 0x98, 0x9a, 0x9c, 0x9d, 0x9e, 0x9f,
                      0xaa, 0xd2, 0xff})
        if (byte == value) return true;
    return false;
}

// --- A save killed while it writes ----------------------------------------

// Not a test of its own: the child that the test below starts. It saves two
// large documents in turn, through the window's save routine, until killed.
TEST(SaveChild, SavesUntilKilled) {
    const QString path = qEnvironmentVariable(kSaveChildVariable);
    if (path.isEmpty()) GTEST_SKIP() << "runs only as the child of KilledSaveLeavesAWholeFile";
    const QString documents[] = {LargeProgram(4 << 20, QStringLiteral("Α")),
                                 LargeProgram(4 << 20, QStringLiteral("Β"))};
    for (int round = 0;; ++round) {
        const vireska::DocumentWrite written = vireska::WriteDocument(path, documents[round % 2]);
        ASSERT_EQ(written.outcome, vireska::DocumentWrite::Outcome::Saved) << written.message.toStdString();
    }
}

// The files in `folder` other than `name`: the save's unfinished temporary file.
QFileInfoList OtherFiles(const QString& folder, const QString& name) {
    QFileInfoList others;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        if (entry.fileName() != name) others << entry;
    return others;
}

// The child is killed at several moments of a write: as soon as its
// temporary file appears, once some of it is written, once most of it is.
// Every time the document's file holds either the old text or one whole
// saved text, never a part.
TEST(DataSafety, KilledSaveLeavesAWholeFile) {
    QTemporaryDir folder;
    const QString name = QStringLiteral("prog.glo");
    const QString path = folder.filePath(name);
    const QByteArray old = "\xc1\xd1\xd7\xc7\r\n\xd4\xc5\xcb\xcf\xd3_\xd0\xd1\xcf\xc3\xd1\xc1\xcc\xcc\xc1\xd4\xcf\xd3\r\n";
    const QByteArray whole[] = {Cp1253(LargeProgram(4 << 20, QStringLiteral("Α"))),
                                Cp1253(LargeProgram(4 << 20, QStringLiteral("Β")))};
    ASSERT_FALSE(whole[0].isEmpty());
    const qint64 moments[] = {0, 1, qint64(whole[0].size()) / 2, qint64(whole[0].size()) * 9 / 10};

    for (qint64 writtenBytes : moments) {
        WriteBytes(path, old);
        for (const QFileInfo& leftover : OtherFiles(folder.path(), name)) QFile::remove(leftover.filePath());

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kSaveChildVariable), path);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SaveChild.SavesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted());

        // Waits until a temporary file holds at least `writtenBytes`; gives
        // up (and fails) only if no such moment comes within a minute.
        QElapsedTimer waited;
        waited.start();
        bool caught = false;
        while (!caught && waited.elapsed() < 60000 && child.state() == QProcess::Running) {
            for (const QFileInfo& temporary : OtherFiles(folder.path(), name))
                if (QFileInfo(temporary.filePath()).size() >= writtenBytes) caught = true;
            if (!caught) QThread::usleep(100);
        }
        ::kill(pid_t(child.processId()), SIGKILL);
        child.waitForFinished();
        EXPECT_TRUE(caught) << "no save was seen under way; child output: "
                            << child.readAll().toStdString();

        const QByteArray found = ReadBytes(path);
        EXPECT_TRUE(found == old || found == whole[0] || found == whole[1])
            << "killed after " << writtenBytes << " bytes: the file holds " << found.size() << " bytes";
    }
}

// --- A file system that refuses the write ----------------------------------

// A small file system of its own (tmpfs), so that it can be filled or made
// read-only; unavailable without the right to mount.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder, const char* size) : folder_(folder) {
        const QByteArray options = QByteArray("size=") + size + ",mode=0777";
        mounted_ = ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }
    bool MakeReadOnly() {
        return ::mount("tmpfs", QFile::encodeName(folder_).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }

private:
    QString folder_;
    bool mounted_ = false;
};

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        TMainForm::Options options;
        options.myProgramsFolder = folder.path();
        options.dialogs = std::move(fake);
        form = std::make_unique<TMainForm>(std::move(options));
        form->resize(1000, 700);
        form->show();
        QCoreApplication::processEvents();
    }

    QString Path(const QString& name) const { return folder.filePath(name); }
    QString ModifiedPanel() const { return form->StatusPanels[1]->text(); }

    // Opens `path` through File > Open.
    void OpenThroughTheWindow(const QString& path) {
        dialogs->openNames = {path};
        form->FileOpenCmd->trigger();
        QCoreApplication::processEvents();
    }

    // Saves under a new name through File > Save As.
    void SaveAs(const QString& path) {
        dialogs->saveNames = {path};
        form->FileSaveAsCmd->trigger();
        QCoreApplication::processEvents();
    }

    QTemporaryDir folder;
    FakeDialogs* dialogs = nullptr;
    std::unique_ptr<TMainForm> form;
};

using RefusedWrite = WindowFixture;

// Save and Save As into a full or read-only file system: the old file keeps
// its bytes, no temporary file is left behind, the pupil is told, and the
// document keeps its text, name and modified state.
TEST_F(RefusedWrite, KeepsTheDocumentAndTellsThePupil) {
    const struct {
        const char* what;
        const char* size;
        bool readOnly;
        int documentSize;  // bytes the edited document grows by
    } cases[] = {
        {"full file system", "64k", false, 512 * 1024},
        {"read-only file system", "1m", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString mountPoint = Path(QString::fromLatin1(c.size) + (c.readOnly ? "-ro" : "-full"));
        ASSERT_TRUE(QDir().mkpath(mountPoint));
        SmallFileSystem fileSystem(mountPoint, c.size);
        if (!fileSystem.Mounted()) GTEST_SKIP() << "mounting a small file system is not permitted here";
        const QString file = mountPoint + QStringLiteral("/Κύκλος.glo");
        const QByteArray old = "\xc1\xd1\xd7\xc7\r\n";
        WriteBytes(file, old);
        if (c.readOnly) {
            ASSERT_TRUE(fileSystem.MakeReadOnly());
        }

        dialogs->confirmAnswers = {UserDialogs::Answer::No};  // a previous case's edits
        OpenThroughTheWindow(file);
        ASSERT_EQ(form->DocumentPath, file);
        form->Source->SetSelStart(form->Source->TextLength());
        Type(form->Source, QStringLiteral("ΤΕΛΟΣ"));
        if (c.documentSize) form->Source->SetSelText(LargeProgram(c.documentSize, QStringLiteral("x")));
        QCoreApplication::processEvents();
        const QString edited = form->Source->Text();
        ASSERT_TRUE(form->Source->Modified());

        dialogs->shown.clear();
        form->FileSaveCmd->trigger();
        SaveAs(mountPoint + QStringLiteral("/Νέο.glo"));
        ASSERT_EQ(dialogs->shown.size(), 2) << dialogs->shown.join('|').toStdString();
        for (const QString& box : dialogs->shown)
            EXPECT_TRUE(box.startsWith(QStringLiteral("failure: Cannot create file"))) << box.toStdString();

        EXPECT_EQ(ReadBytes(file), old);
        EXPECT_EQ(QDir(mountPoint).entryList(QDir::Files | QDir::Hidden), QStringList{"Κύκλος.glo"});
        EXPECT_EQ(form->Source->Text(), edited);
        EXPECT_EQ(form->DocumentPath, file);
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Κύκλος.glo - Vireska"));
        EXPECT_TRUE(form->Source->Modified());
        EXPECT_EQ(ModifiedPanel(), QStringLiteral("Τροποποιήθηκε"));
        EXPECT_TRUE(form->FileSaveCmd->isEnabled());

        // The same document still saves where there is room.
        SaveAs(Path(QString::fromLatin1(c.size) + ".glo"));
        EXPECT_EQ(FromCp1253(ReadBytes(Path(QString::fromLatin1(c.size) + ".glo"))), edited);
        EXPECT_FALSE(form->Source->Modified());
    }
}

// --- Unusual files through the window's own Open and Save As ------------

using UnusualFile = WindowFixture;

// Every kind of file opens with its text intact; saved again under another
// name it gives back the same bytes (line breaks as CR LF, the way program
// files keep them).
TEST_F(UnusualFile, OpensWholeAndSavesBackByteForByte) {
    QByteArray everyDefinedByte;  // each byte Windows-1253 assigns, NUL included
    for (int byte = 0; byte <= 0xff; ++byte)
        if (!Unassigned(byte) && byte != '\r' && byte != '\n') everyDefinedByte += char(byte);
    everyDefinedByte += "\r\n";

    QByteArray binary;  // what a pupil gets by opening a program file by mistake
    quint32 seed = 12345;
    for (int i = 0; i < 256 * 1024; ++i) {
        seed = seed * 1103515245u + 12345u;
        int byte = int(seed >> 24);
        if (Unassigned(byte) || byte == '\r' || byte == '\n') byte = 0;
        binary += char(byte);
        if (i % 700 == 699) binary += "\r\n";
    }

    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"every defined byte", everyDefinedByte.repeated(3)},
        {"binary", binary},
        {"5 MB program", Cp1253(LargeProgram(5 << 20, QStringLiteral("Κύκλος")))},
        {"1 MB line", QByteArray(1 << 20, '\xe1') + "\r\n\xc1\xd1\xd7\xc7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString original = Path(QStringLiteral("in.glo"));
        WriteBytes(original, c.bytes);
        dialogs->shown.clear();
        OpenThroughTheWindow(original);
        ASSERT_TRUE(dialogs->shown.isEmpty()) << dialogs->shown.join('|').toStdString();
        EXPECT_EQ(form->Source->Text(), FromCp1253(c.bytes));
        EXPECT_FALSE(form->Source->Modified());

        const QString copy = Path(QStringLiteral("out.glo"));
        QFile::remove(copy);
        SaveAs(copy);
        EXPECT_TRUE(dialogs->shown.isEmpty()) << dialogs->shown.join('|').toStdString();
        const QByteArray saved = ReadBytes(copy);
        EXPECT_EQ(saved.size(), c.bytes.size());
        EXPECT_TRUE(saved == c.bytes);
    }
}

// Bytes that the code page leaves unassigned show as U+FFFD; saving that
// text back is refused with the line named, so nothing changes unseen.
TEST_F(UnusualFile, UnassignedBytesAreNeverSavedSilently) {
    const QString original = Path(QStringLiteral("in.glo"));
    for (int byte : {0x81, 0xaa, 0xd2, 0xff}) {
        SCOPED_TRACE(byte);
        const QByteArray bytes = QByteArray("\xc1\xd1\xd7\xc7\r\n\xc3\xd1\xc1\xd8\xc5 '") + char(byte) + "'\r\n";
        WriteBytes(original, bytes);
        dialogs->confirmAnswers = {UserDialogs::Answer::No};
        OpenThroughTheWindow(original);
        EXPECT_EQ(form->Source->Text(), QStringLiteral("ΑΡΧΗ\r\nΓΡΑΨΕ '\uFFFD'\r\n"));

        dialogs->shown.clear();
        const QString copy = Path(QStringLiteral("out.glo"));
        SaveAs(copy);
        ASSERT_EQ(dialogs->shown.size(), 1);
        EXPECT_TRUE(dialogs->shown[0].startsWith(QStringLiteral("error: Ο χαρακτήρας «\uFFFD» στη γραμμή 2")))
            << dialogs->shown[0].toStdString();
        EXPECT_FALSE(QFile::exists(copy));
        EXPECT_EQ(form->DocumentPath, original);

        dialogs->shown.clear();
        form->Source->SetSelStart(0);
        Type(form->Source, QStringLiteral(" "));
        form->FileSaveCmd->trigger();
        ASSERT_EQ(dialogs->shown.size(), 1);
        EXPECT_EQ(ReadBytes(original), bytes);
        EXPECT_TRUE(form->Source->Modified());
    }
}

// Characters the code page lacks, typed or pasted, stop the save with their
// own name; the old file keeps its bytes and the document its text.
TEST_F(UnusualFile, CharactersTheCodePageLacksStopTheSave) {
    const QString file = Path(QStringLiteral("prog.glo"));
    WriteBytes(file, "\xc1\xd1\xd7\xc7\r\n");
    OpenThroughTheWindow(file);
    const struct {
        const char* how;
        QString text;
        QString named;
    } cases[] = {
        {"typed", QStringLiteral("ő"), QStringLiteral("ő")},
        {"pasted", QStringLiteral("x <- 1 \u2260 2 \U0001F600"), QStringLiteral("\u2260")},
        {"pasted Cyrillic", QStringLiteral("\r\nЖ"), QStringLiteral("Ж")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        form->Source->SetSelStart(form->Source->TextLength());
        if (QString::fromLatin1(c.how) == QStringLiteral("typed")) {
            Type(form->Source, c.text);
        } else {
            QApplication::clipboard()->setText(c.text);
            form->ActionList1Update();  // what the window does at its next idle moment
            ASSERT_TRUE(form->EditPasteCmd->isEnabled());
            form->EditPasteCmd->trigger();
        }
        QCoreApplication::processEvents();
        const QString edited = form->Source->Text();
        ASSERT_TRUE(edited.contains(c.named));

        dialogs->shown.clear();
        form->FileSaveCmd->trigger();
        ASSERT_EQ(dialogs->shown.size(), 1);
        EXPECT_TRUE(dialogs->shown[0].startsWith(QStringLiteral("error: Ο χαρακτήρας «%1»").arg(c.named)))
            << dialogs->shown[0].toStdString();
        EXPECT_EQ(ReadBytes(file), QByteArray("\xc1\xd1\xd7\xc7\r\n"));
        EXPECT_EQ(form->Source->Text(), edited);
        EXPECT_TRUE(form->Source->Modified());

        form->Source->SetSelStart(0);
        form->Source->SetSelLength(form->Source->TextLength());
        form->Source->SetSelText(QStringLiteral("ΑΡΧΗ\r\n"));  // back to a text the file can hold
    }
}

}  // namespace
