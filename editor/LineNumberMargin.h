// The optional line-number margin of a text pane: the number of each
// visible line, right-aligned in a strip left of the text, in the pane's
// own font (so it follows the zoom). Hidden, it takes no room.
#pragma once

#include <QWidget>

class RichEditPane;

class LineNumberMargin : public QWidget {
    Q_OBJECT
public:
    explicit LineNumberMargin(RichEditPane* pane);

    void SetShown(bool shown);
    bool Shown() const { return shown_; }

    // Wide enough for the highest line number, at least two digits.
    int MarginWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateWidth();
    void Place();

    RichEditPane* pane_;
    bool shown_ = false;
};
