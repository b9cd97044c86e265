/*
 * Maps any percentage onto the fixed zoom steps and applies one step to every registered pane.
 * PaneZoom keeps the font each pane had when it was added and scales from that font each time, so
 * repeated steps never compound their rounding. An event filter on each viewport turns Ctrl+wheel
 * into ZoomIn and ZoomOut, which update all panes and emit Changed.
 */
#include "Zoom.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vireska {

int NearestZoomStep(int percent) {
    // Because the comparison is strict, a tie keeps the lower step: 95 gives 90.
    return *std::min_element(kZoomSteps.begin(), kZoomSteps.end(), [percent](int a, int b) {
        return std::abs(a - percent) < std::abs(b - percent);
    });
}

int NextZoomStep(int percent, int direction) {
    // The percent is snapped first, so NextZoomStep(130, +1) starts from 125 and gives 150.
    const auto at = std::find(kZoomSteps.begin(), kZoomSteps.end(), NearestZoomStep(percent));
    if (direction > 0) return at + 1 == kZoomSteps.end() ? *at : *(at + 1);
    if (direction < 0) return at == kZoomSteps.begin() ? *at : *(at - 1);
    return *at;
}

QFont ZoomedFont(const QFont& normal, int percent) {
    QFont font = normal;
    if (normal.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(normal.pixelSize() * percent / 100.0))));
    else if (normal.pointSizeF() > 0)
        font.setPointSizeF(normal.pointSizeF() * percent / 100.0);
    return font;
}

PaneZoom::PaneZoom(QObject* parent) : QObject(parent) {}

void PaneZoom::AddPane(QPlainTextEdit* pane) {
    panes_.append({pane, pane->font()});
    pane->viewport()->installEventFilter(this);
    Apply(pane);
}

QFont PaneZoom::NormalFont(const QPlainTextEdit* pane) const {
    for (const Pane& entry : panes_)
        if (entry.pane == pane) return entry.normal;
    // A pane that was never added answers with its current font.
    return pane->font();
}

void PaneZoom::SetPercent(int percent) {
    percent = NearestZoomStep(percent);
    // An unchanged step returns early, so Changed is not emitted.
    if (percent == percent_) return;
    percent_ = percent;
    for (const Pane& entry : panes_)
        if (entry.pane) Apply(entry.pane);
    emit Changed(percent_);
}

// The tab stops stay eight blanks wide in the new font.
void PaneZoom::Apply(QPlainTextEdit* pane) const {
    for (const Pane& entry : panes_) {
        if (entry.pane != pane) continue;
        const QFont font = ZoomedFont(entry.normal, percent_);
        pane->setFont(font);
        pane->setTabStopDistance(QFontMetricsF(font).horizontalAdvance(u' ') * 8);
    }
}

// Ctrl+wheel over a pane is the zoom of all four, never the pane's own:
// one step per notch, touchpads' small deltas summed up.
bool PaneZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    // Without Ctrl the event goes through, so the pane scrolls as usual.
    if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
    // A notch is 120 units, and the remainder is kept between events: three touchpad deltas of 40
    // give one ZoomIn on the third.
    wheelRemainder_ += wheel->angleDelta().y();
    while (wheelRemainder_ >= 120) {
        wheelRemainder_ -= 120;
        ZoomIn();
    }
    while (wheelRemainder_ <= -120) {
        wheelRemainder_ += 120;
        ZoomOut();
    }
    // The event is consumed so that the pane does not also scroll.
    wheel->accept();
    return true;
}

}  // namespace vireska
