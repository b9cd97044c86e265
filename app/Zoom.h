// The text size of the four panes, for a projector: one size for all of
// them, in steps from 70 % to 300 % of their normal fonts. Ctrl+wheel over
// any of them changes it too. Printing always uses the normal fonts.
#pragma once

#include <QFont>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <array>

class QPlainTextEdit;

namespace vireska {

inline constexpr std::array<int, 11> kZoomSteps = {70, 80, 90, 100, 110, 125,
                                                   150, 175, 200, 250, 300};
inline constexpr int kNormalZoom = 100;

// The step nearest to `percent` (a remembered value may be any number).
int NearestZoomStep(int percent);
// The next step up (direction > 0) or down, stopping at the ends.
int NextZoomStep(int percent, int direction);
// `normal` scaled to `percent`, in the unit it was given in.
QFont ZoomedFont(const QFont& normal, int percent);

class PaneZoom : public QObject {
    Q_OBJECT
public:
    explicit PaneZoom(QObject* parent = nullptr);

    // Remembers the pane's font as its normal size and follows Ctrl+wheel
    // over it.
    void AddPane(QPlainTextEdit* pane);

    int Percent() const { return percent_; }
    // The pane's font at 100 %.
    QFont NormalFont(const QPlainTextEdit* pane) const;
    void SetPercent(int percent);  // nearest step; Changed if it differs
    void ZoomIn() { SetPercent(NextZoomStep(percent_, +1)); }
    void ZoomOut() { SetPercent(NextZoomStep(percent_, -1)); }
    void Reset() { SetPercent(kNormalZoom); }

signals:
    void Changed(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply(QPlainTextEdit* pane) const;

    struct Pane {
        QPointer<QPlainTextEdit> pane;
        QFont normal;
    };
    QList<Pane> panes_;
    int percent_ = kNormalZoom;
    int wheelRemainder_ = 0;
};

}  // namespace vireska
