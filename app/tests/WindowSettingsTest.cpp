// The remembered settings on their own: read back as written, nothing
// remembered gives the first start's defaults, a saved place is fitted to
// the screens there are now, and the recent files and text sizes keep their
// rules.
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "RecentFiles.h"
#include "WindowSettings.h"
#include "Zoom.h"

using namespace vireska;

namespace {

// A fresh file holds nothing, so the first read must give the first start's defaults; then every
// field is written, synced and read back through a second QSettings on the same file, so the
// values come from disk and not from the first object.
TEST(WindowSettingsTest, ReadsBackWhatWasWrittenAndDefaultsWhenNothingWas) {
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("v.ini")), QSettings::IniFormat);
    const WindowSettings first = ReadWindowSettings(settings);
    EXPECT_FALSE(first.geometry);
    EXPECT_FALSE(first.singleView);
    EXPECT_FALSE(first.autoIndent);
    EXPECT_FALSE(first.textbookLevel);
    EXPECT_EQ(first.zoomPercent, 100);
    EXPECT_FALSE(first.lineNumbers);
    EXPECT_TRUE(first.recentFiles.isEmpty());
    EXPECT_TRUE(first.panelSplit.isEmpty());

    WindowSettings written;
    written.geometry = QRect(10, 20, 800, 600);
    written.maximized = true;
    written.panelSplit = {300, 500};
    written.sourceSplit = {400, 80};
    written.codeSplit = {410, 70};
    written.singleView = true;
    written.autoIndent = true;
    written.textbookLevel = true;
    written.zoomPercent = 150;
    written.lineNumbers = true;
    // The Greek file name checks that non-ASCII paths survive the INI round trip unchanged.
    written.recentFiles = {QStringLiteral("/a/Κύκλος.glo"), QStringLiteral("/b/x.glo")};
    WriteWindowSettings(settings, written);
    settings.sync();

    QSettings again(folder.filePath(QStringLiteral("v.ini")), QSettings::IniFormat);
    const WindowSettings read = ReadWindowSettings(again);
    EXPECT_EQ(read.geometry, written.geometry);
    EXPECT_TRUE(read.maximized);
    EXPECT_EQ(read.panelSplit, written.panelSplit);
    EXPECT_EQ(read.sourceSplit, written.sourceSplit);
    EXPECT_EQ(read.codeSplit, written.codeSplit);
    EXPECT_TRUE(read.singleView && read.autoIndent && read.textbookLevel && read.lineNumbers);
    EXPECT_EQ(read.zoomPercent, 150);
    EXPECT_EQ(read.recentFiles, written.recentFiles);
}

// Each stored value is unusable in its own way: a zoom far above the top step, splitter sizes that
// are not numbers, a geometry that is plain text, and more recent files than are kept.
TEST(WindowSettingsTest, DamagedValuesFallBackToDefaults) {
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("v.ini")), QSettings::IniFormat);
    settings.setValue(QStringLiteral("view/zoomPercent"), 9999);
    settings.setValue(QStringLiteral("window/panelSplit"), QStringList{"a", "b"});
    settings.setValue(QStringLiteral("window/geometry"), QStringLiteral("nonsense"));
    QStringList many;
    for (int i = 0; i < 20; ++i) many << QStringLiteral("/f%1.glo").arg(i);
    settings.setValue(QStringLiteral("files/recent"), many);
    const WindowSettings read = ReadWindowSettings(settings);
    // 9999 comes back as 300, the largest zoom step, rather than as the 100 default.
    EXPECT_EQ(read.zoomPercent, 300);
    EXPECT_TRUE(read.panelSplit.isEmpty());
    EXPECT_FALSE(read.geometry);
    EXPECT_EQ(read.recentFiles.size(), kRecentFileCount);
}

TEST(WindowSettingsTest, SavedPlaceIsFittedToTheScreensThereAreNow) {
    // Frame margins are left 4, top 30, right 4, bottom 4; a fitted client rectangle plus these
    // margins must lie inside one work area.
    const QMargins frame(4, 30, 4, 4);
    const QRect left(0, 0, 1920, 1040);      // task bar below
    const QRect right(1920, 0, 1280, 1024);  // a second screen
    const struct {
        const char* what;
        QRect saved;
        QList<QRect> areas;
        std::optional<QRect> expected;
    } cases[] = {
        {"fits as it is", {100, 100, 800, 600}, {left}, QRect(100, 100, 800, 600)},
        {"larger than the work area", {0, 0, 2500, 1400}, {left},
         QRect(4, 30, 1920 - 8, 1040 - 34)},
        {"frame over the bottom edge", {100, 500, 800, 600}, {left},
         QRect(100, 1040 - 4 - 600, 800, 600)},
        {"on the second screen", {2000, 100, 800, 600}, {left, right}, QRect(2000, 100, 800, 600)},
        {"second screen gone", {2000, 100, 800, 600}, {left}, std::nullopt},
        {"mostly on the second screen", {1800, 100, 800, 600}, {left, right},
         QRect(1924, 100, 800, 600)},
    };
    // Worked cases: 2500×1400 shrinks to 1912×1006 at (4, 30), so the frame fills (0, 0, 1920,
    // 1040); with top 500 the frame's bottom reaches 1104, so the top moves to 1040−4−600 = 436;
    // at x 1800 the frame's left edge is 1796, so x moves to 1924 to put that edge on the right
    // screen at 1920; a place on a screen that is gone gives no geometry.
    for (const auto& c : cases) {
        EXPECT_EQ(FitGeometry(c.saved, frame, c.areas), c.expected) << c.what;
        if (const auto fitted = FitGeometry(c.saved, frame, c.areas)) {
            bool inside = false;
            for (const QRect& area : c.areas) inside |= area.contains(fitted->marginsAdded(frame));
            EXPECT_TRUE(inside) << c.what;
        }
    }
    // CoverWorkArea returns the client rectangle whose frame exactly fills the work area.
    EXPECT_EQ(CoverWorkArea(left, frame).marginsAdded(frame), left);
}

TEST(RecentFilesTest, NewestFirstEachOnceAtMostEight) {
    QStringList recent;
    // Adding ten files pushes the two oldest, f0 and f1, off the end.
    for (int i = 0; i < 10; ++i) recent = WithRecentFile(recent, QStringLiteral("/p/f%1.glo").arg(i));
    ASSERT_EQ(recent.size(), 8);
    EXPECT_EQ(recent.first(), QStringLiteral("/p/f9.glo"));
    EXPECT_EQ(recent.last(), QStringLiteral("/p/f2.glo"));

    // The path with ".." is stored in its cleaned form, so it matches the existing f5, which moves
    // to the front without growing the list.
    recent = WithRecentFile(recent, QStringLiteral("/p/../p/f5.glo"));
    EXPECT_EQ(recent.size(), 8);
    EXPECT_EQ(recent.first(), QStringLiteral("/p/f5.glo"));
    EXPECT_EQ(recent.count(QStringLiteral("/p/f5.glo")), 1);

    recent = WithoutRecentFile(recent, QStringLiteral("/p/f5.glo"));
    EXPECT_EQ(recent.size(), 7);
    EXPECT_FALSE(recent.contains(QStringLiteral("/p/f5.glo")));

    // Index 0 becomes the "&1" shortcut, and the folder's "&" is doubled so it is not taken as a
    // shortcut marker.
    EXPECT_EQ(RecentFileCaption(0, QStringLiteral("/home/a&b/Κύκλος.glo")),
              QStringLiteral("&1 Κύκλος.glo  (/home/a&&b)"));
}

// Steps are 10 apart around 100, with 70 and 300 as the ends, and NearestZoomStep rounds to a
// step, 148 to 150.
TEST(ZoomTest, StepsStopAtTheEndsAndFontsKeepTheirUnit) {
    EXPECT_EQ(NextZoomStep(100, +1), 110);
    EXPECT_EQ(NextZoomStep(100, -1), 90);
    EXPECT_EQ(NextZoomStep(300, +1), 300);
    EXPECT_EQ(NextZoomStep(70, -1), 70);
    EXPECT_EQ(NearestZoomStep(0), 70);
    EXPECT_EQ(NearestZoomStep(148), 150);

    // A font set in pixels stays in pixels (13 at 200% is 26), and a font in points stays in
    // points (10 at 150% is 15).
    QFont pixels;
    pixels.setPixelSize(13);
    EXPECT_EQ(ZoomedFont(pixels, 200).pixelSize(), 26);
    EXPECT_EQ(ZoomedFont(pixels, 100).pixelSize(), 13);
    QFont points;
    points.setPointSizeF(10);
    EXPECT_DOUBLE_EQ(ZoomedFont(points, 150).pointSizeF(), 15);
}

}  // namespace
