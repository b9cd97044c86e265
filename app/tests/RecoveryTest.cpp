// The recovery files on their own: written through a lock, left behind by a
// window that ended without a save, offered only when their owner is gone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <sys/wait.h>
#include <unistd.h>

#include "Recovery.h"

using vireska::RecoveredText;
using vireska::RecoveryFile;

namespace {

class RecoveryTest : public ::testing::Test {
protected:
    QString Folder() const { return folder.filePath(QStringLiteral("recovery")); }
    QStringList FilesInFolder() const {
        return QDir(Folder()).entryList(QDir::Files | QDir::Hidden);
    }
    QTemporaryDir folder;
};

TEST_F(RecoveryTest, TextLeftByAnEndedWindowIsOfferedWithItsDocumentAndTime) {
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QString written;
    {
        RecoveryFile recovery(Folder());
        ASSERT_TRUE(recovery.Write(QStringLiteral("/home/pupil/Kyklos.glo"),
                                   QStringLiteral("ΠΡΟΓΡΑΜΜΑ Κύκλος\r\nΑΡΧΗ")));
        written = recovery.Path();
        EXPECT_TRUE(written.startsWith(Folder()));
        // While its window lives, nobody else is offered the file.
        EXPECT_TRUE(RecoveryFile::Orphans(Folder()).empty());
    }
    std::vector<RecoveredText> orphans = RecoveryFile::Orphans(Folder());
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].file, written);
    EXPECT_EQ(orphans[0].documentPath, QStringLiteral("/home/pupil/Kyklos.glo"));
    EXPECT_EQ(orphans[0].text, QStringLiteral("ΠΡΟΓΡΑΜΜΑ Κύκλος\r\nΑΡΧΗ"));
    EXPECT_GE(orphans[0].written, before);
    EXPECT_LE(orphans[0].written, QDateTime::currentDateTimeUtc());

    // Whoever found it holds it until it is discarded.
    EXPECT_TRUE(RecoveryFile::Orphans(Folder()).empty());
    RecoveryFile::Discard(orphans[0]);
    EXPECT_TRUE(FilesInFolder().isEmpty()) << FilesInFolder().join(u' ').toStdString();
}

TEST_F(RecoveryTest, RemovedFileLeavesNothingBehind) {
    RecoveryFile recovery(Folder());
    ASSERT_TRUE(recovery.Write(QStringLiteral("Ανώνυμο"), QStringLiteral("α")));
    ASSERT_TRUE(recovery.Exists());
    recovery.Remove();
    EXPECT_FALSE(recovery.Exists());
    EXPECT_TRUE(FilesInFolder().isEmpty());
    // It can be written again after a save, under a lock of its own.
    ASSERT_TRUE(recovery.Write(QStringLiteral("Ανώνυμο"), QStringLiteral("β")));
    EXPECT_TRUE(recovery.Exists());
}

TEST_F(RecoveryTest, TwoWindowsWriteTwoFiles) {
    RecoveryFile first(Folder());
    RecoveryFile second(Folder());
    ASSERT_TRUE(first.Write(QStringLiteral("Ανώνυμο"), QStringLiteral("first")));
    ASSERT_TRUE(second.Write(QStringLiteral("Ανώνυμο"), QStringLiteral("second")));
    EXPECT_NE(first.Path(), second.Path());
    first.Remove();
    EXPECT_TRUE(second.Exists());
}

// A process that dies holding its lock (killed, power cut) leaves a lock
// naming a process that no longer runs: its file is offered.
TEST_F(RecoveryTest, FileOfAKilledProcessIsOffered) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RecoveryFile recovery(Folder());
        const bool ok = recovery.Write(QStringLiteral("/tmp/x.glo"), QStringLiteral("killed"));
        _exit(ok ? 0 : 1);  // no destructor runs: the lock stays on disk
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(FilesInFolder().size(), 2) << "the file and its lock";

    std::vector<RecoveredText> orphans = RecoveryFile::Orphans(Folder());
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].text, QStringLiteral("killed"));
}

TEST_F(RecoveryTest, NewestTextIsOfferedFirstAndUnreadableFilesAreDropped) {
    {
        RecoveryFile older(Folder());
        ASSERT_TRUE(older.Write(QStringLiteral("/a.glo"), QStringLiteral("older")));
    }
    QThread::msleep(5);
    {
        RecoveryFile newer(Folder());
        ASSERT_TRUE(newer.Write(QStringLiteral("/b.glo"), QStringLiteral("newer")));
    }
    QFile broken(QDir(Folder()).filePath(QStringLiteral("broken.recovery")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a recovery file");
    broken.close();

    const std::vector<RecoveredText> orphans = RecoveryFile::Orphans(Folder());
    ASSERT_EQ(orphans.size(), 2u);
    EXPECT_EQ(orphans[0].text, QStringLiteral("newer"));
    EXPECT_EQ(orphans[1].text, QStringLiteral("older"));
    EXPECT_FALSE(broken.exists());
}

}  // namespace
