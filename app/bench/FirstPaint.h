// The end of a start-up probe: the process ends as soon as the first paint
// of its window is over, so its running time is the time to a shown window.
// A window that never paints ends the probe with a failure after ten seconds
// rather than hanging the measurement.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace vireska::bench {

class ExitAfterFirstPaint : public QObject {
public:
    ExitAfterFirstPaint() {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(10000, [] {
            std::fputs("no window was painted\n", stderr);
            std::_Exit(2);
        });
    }

protected:
    // A window paints all its widgets in one pass; the zero timer runs once
    // that pass is over.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace vireska::bench
