/*
 * Moves WindowSettings to and from fixed QSettings keys, checking each stored value so that a
 * missing or damaged entry leaves the struct's default in place. FitGeometry and CoverWorkArea are
 * pure geometry: given the frame margins and the current work areas, they work out where a
 * restored window may be placed.
 */
#include "WindowSettings.h"

#include <QSettings>
#include <algorithm>

#include "RecentFiles.h"
#include "Zoom.h"

namespace vireska {

namespace {

// Returns an empty list unless the entry holds exactly two non-negative integers: [300, -1] and
// [300, 200, 100] both give an empty list.
QList<int> ReadSizes(QSettings& settings, const QString& key) {
    QList<int> sizes;
    for (const QVariant& value : settings.value(key).toList()) {
        bool ok = false;
        const int size = value.toInt(&ok);
        if (!ok || size < 0) return {};
        sizes << size;
    }
    return sizes.size() == 2 ? sizes : QList<int>();
}

// The sizes are stored as a list of variants, one per size, which is what ReadSizes' toList reads
// back.
QVariantList SizesValue(const QList<int>& sizes) {
    QVariantList values;
    for (int size : sizes) values << size;
    return values;
}

}  // namespace

WindowSettings ReadWindowSettings(QSettings& settings) {
    WindowSettings window;
    const QRect geometry = settings.value(QStringLiteral("window/geometry")).toRect();
    // A missing key gives a null rect, which is invalid, so geometry stays empty.
    if (geometry.isValid()) window.geometry = geometry;
    window.maximized = settings.value(QStringLiteral("window/maximized"), false).toBool();
    window.panelSplit = ReadSizes(settings, QStringLiteral("window/panelSplit"));
    window.sourceSplit = ReadSizes(settings, QStringLiteral("window/sourceSplit"));
    window.codeSplit = ReadSizes(settings, QStringLiteral("window/codeSplit"));
    window.singleView = settings.value(QStringLiteral("view/single"), false).toBool();
    window.autoIndent = settings.value(QStringLiteral("view/autoIndent"), false).toBool();
    window.textbookLevel = settings.value(QStringLiteral("language/textbook"), false).toBool();
    // Any stored number is snapped to a step: 133 becomes 125, because |125-133| = 8 beats
    // |150-133| = 17.
    window.zoomPercent =
        NearestZoomStep(settings.value(QStringLiteral("view/zoomPercent"), 100).toInt());
    window.lineNumbers = settings.value(QStringLiteral("view/lineNumbers"), false).toBool();
    // Empty paths are skipped, and at most kRecentFileCount paths are kept, in their stored order.
    for (const QString& path : settings.value(QStringLiteral("files/recent")).toStringList())
        if (!path.isEmpty() && window.recentFiles.size() < kRecentFileCount)
            window.recentFiles << path;
    return window;
}

void WriteWindowSettings(QSettings& settings, const WindowSettings& window) {
    // With no geometry, the value saved earlier is left as it was.
    if (window.geometry) settings.setValue(QStringLiteral("window/geometry"), *window.geometry);
    settings.setValue(QStringLiteral("window/maximized"), window.maximized);
    settings.setValue(QStringLiteral("window/panelSplit"), SizesValue(window.panelSplit));
    settings.setValue(QStringLiteral("window/sourceSplit"), SizesValue(window.sourceSplit));
    settings.setValue(QStringLiteral("window/codeSplit"), SizesValue(window.codeSplit));
    settings.setValue(QStringLiteral("view/single"), window.singleView);
    settings.setValue(QStringLiteral("view/autoIndent"), window.autoIndent);
    settings.setValue(QStringLiteral("language/textbook"), window.textbookLevel);
    settings.setValue(QStringLiteral("view/zoomPercent"), window.zoomPercent);
    settings.setValue(QStringLiteral("view/lineNumbers"), window.lineNumbers);
    settings.setValue(QStringLiteral("files/recent"), window.recentFiles);
}

std::optional<QRect> FitGeometry(const QRect& saved, const QMargins& frame,
                                 const QList<QRect>& workAreas) {
    if (!saved.isValid()) return std::nullopt;
    // The frame is included because the whole frame, not just the inside, has to lie on the work
    // area.
    const QRect outer = saved.marginsAdded(frame);
    const QRect* best = nullptr;
    qint64 bestOverlap = 0;
    for (const QRect& area : workAreas) {
        const QRect overlap = area.intersected(outer);
        // The product is taken in qint64 so that large areas cannot overflow int. Because the test
        // is a strict >, ties keep the first area.
        const qint64 size = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        if (size > bestOverlap) {
            bestOverlap = size;
            best = &area;
        }
    }
    if (!best) return std::nullopt;
    // The size is capped to the area, and each corner is then clamped. With an area of x 0 to 1919
    // and an outer left of 1800 at width 400, left may range up to 1919 - 400 + 1 = 1520, so the
    // window's last column lands on the area's last column.
    QRect fitted(outer.topLeft(),
                 QSize(std::min(outer.width(), best->width()), std::min(outer.height(), best->height())));
    fitted.moveLeft(std::clamp(fitted.left(), best->left(), best->right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), best->top(), best->bottom() - fitted.height() + 1));
    // The frame is taken off again to give the inside-the-frame form that geometry holds.
    return fitted.marginsRemoved(frame);
}

QRect CoverWorkArea(const QRect& workArea, const QMargins& frame) {
    // Removing the frame means the window, once its frame is added back, exactly fills the work
    // area.
    return workArea.marginsRemoved(frame);
}

}  // namespace vireska
