// Where the program finds its help and puts "My Programs": beside the
// executable in a build tree, in the data folder and the user's documents
// once installed, as the install lays out <prefix>/bin and <prefix>/share.
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "DocumentFile.h"
#include "InstallLayout.h"

namespace {

TEST(InstallLayout, BuildTreeKeepsEverythingBesideTheExecutable) {
    QTemporaryDir build;
    ASSERT_TRUE(QDir(build.path()).mkdir(QStringLiteral("help")));
    EXPECT_TRUE(vireska::InstalledDataFolder(build.path()).isEmpty());
    EXPECT_EQ(vireska::HelpFolder(build.path()), QDir(build.path()).filePath(QStringLiteral("help")));
    EXPECT_EQ(vireska::MyProgramsFolder(build.path()), QDir(build.path()).filePath(QStringLiteral("My Programs")));
}

TEST(InstallLayout, InstalledProgramUsesItsDataFolderAndTheUsersDocuments) {
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("share/vireska/help")));
    const QString bin = root.filePath(QStringLiteral("bin"));

    EXPECT_EQ(vireska::InstalledDataFolder(bin), root.filePath(QStringLiteral("share/vireska")));
    EXPECT_EQ(vireska::HelpFolder(bin), root.filePath(QStringLiteral("share/vireska/help")));

    // bin can be written here, as /usr/bin can by root: still not a work folder.
    QStandardPaths::setTestModeEnabled(true);
    const QString programs = vireska::MyProgramsFolder(bin);
    QStandardPaths::setTestModeEnabled(false);
    EXPECT_TRUE(programs.endsWith(QStringLiteral("Vireska/My Programs"))) << programs.toStdString();
    EXPECT_FALSE(programs.startsWith(prefix.path())) << programs.toStdString();
    EXPECT_FALSE(QDir(bin).exists(QStringLiteral("My Programs")));
}

}  // namespace
