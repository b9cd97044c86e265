// What the window remembers between runs, in the user's settings
// (QSettings): its place and size, the splitters, the view, the options,
// the text size, the line numbers and the recent files. A first start finds
// nothing and keeps the window's own defaults.
#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QStringList>
#include <optional>

class QSettings;

namespace vireska {

struct WindowSettings {
    // The window's normal place: the top-left corner of its frame and the
    // size inside the frame (what QWidget::move and resize take).
    std::optional<QRect> geometry;
    bool maximized = false;
    QList<int> panelSplit;     // Splitter1: ΓΛΩΣΣΑ panel | Pascal panel
    QList<int> sourceSplit;    // Splitter2: Source | SourceDebug
    QList<int> codeSplit;      // Splitter3: Code | CodeDebug
    bool singleView = false;   // "Απλή"
    bool autoIndent = false;   // "Δυναμική στοίχιση"
    bool textbookLevel = false;
    int zoomPercent = 100;
    bool lineNumbers = false;
    QStringList recentFiles;   // newest first
};

WindowSettings ReadWindowSettings(QSettings& settings);
void WriteWindowSettings(QSettings& settings, const WindowSettings& window);

// Where a saved geometry may be restored: on the work area (screen less
// task bars) it overlaps most, shrunk and moved so that the window with its
// frame lies inside. Nothing when it overlaps no current work area.
std::optional<QRect> FitGeometry(const QRect& saved, const QMargins& frame,
                                 const QList<QRect>& workAreas);

// The geometry whose window, frame included, covers the work area.
QRect CoverWorkArea(const QRect& workArea, const QMargins& frame);

}  // namespace vireska
