/*
 * Paints line numbers in a child strip over the left of a RichEditPane. The pane's left margin is
 * set to the strip's width so that the text begins after the strip. The width is recomputed when
 * the block count, the pane's size or its font changes. Repaints follow the pane's updateRequest.
 */
#include "LineNumberMargin.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>

#include "RichEditPane.h"

namespace {

constexpr int kPadding = 4;

}  // namespace

LineNumberMargin::LineNumberMargin(RichEditPane* pane) : QWidget(pane), pane_(pane) {
    setObjectName(pane->objectName() + QStringLiteral("LineNumbers"));
    // The margin starts hidden and, with shown_ false, takes no width until SetShown(true).
    hide();
    connect(pane, &QPlainTextEdit::blockCountChanged, this, [this] { UpdateWidth(); });
    connect(pane, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (!shown_) return;
        // A nonzero dy means the text scrolled, so the numbers scroll by the same amount instead
        // of repainting.
        if (dy != 0) scroll(0, dy);
        else update(0, rect.y(), width(), rect.height());
    });
    pane->installEventFilter(this);
}

void LineNumberMargin::SetShown(bool shown) {
    shown_ = shown;
    setVisible(shown);
    UpdateWidth();
}

int LineNumberMargin::MarginWidth() const {
    int digits = 2;
    // Two digits cover up to 99 lines. At 999 lines the loop runs once, giving 3 digits; at 1000
    // lines it runs twice, giving 4.
    for (int count = std::max(1, pane_->blockCount()); count >= 100; count /= 10) ++digits;
    return 2 * kPadding + pane_->fontMetrics().horizontalAdvance(u'9') * digits;
}

void LineNumberMargin::UpdateWidth() {
    pane_->SetLeftMargin(shown_ ? MarginWidth() : 0);
    Place();
}

// Left of the viewport, the pane's full inner height.
void LineNumberMargin::Place() {
    const QRect contents = pane_->contentsRect();
    setGeometry(contents.left(), contents.top(), shown_ ? MarginWidth() : 0, contents.height());
    update();
}

bool LineNumberMargin::eventFilter(QObject* watched, QEvent* event) {
    // A resize changes the strip's height, and a font change changes a digit's width.
    if (watched == pane_ && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        UpdateWidth();
    return QWidget::eventFilter(watched, event);
}

// Each visible line's number level with its text: the line's top is where a
// caret at its start stands in the viewport.
void LineNumberMargin::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setFont(pane_->font());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int lineHeight = pane_->fontMetrics().height();
    // The loop starts at the block under the viewport's top-left and stops at the first block
    // below the damaged area.
    for (QTextBlock block = pane_->cursorForPosition(QPoint(0, 0)).block(); block.isValid();
         block = block.next()) {
        const int top = pane_->cursorRect(QTextCursor(block)).top();
        if (top > event->rect().bottom()) break;
        if (top + lineHeight < event->rect().top()) continue;
        // blockNumber counts from zero, so one is added to show line numbers from 1.
        painter.drawText(0, top, width() - kPadding, lineHeight, Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(block.blockNumber() + 1));
    }
}
