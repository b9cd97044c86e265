#include "MessagePane.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>

#include "CompilerExplanation.h"

namespace {

// The texts that make a line a message line, with exact case.
const QString kMessageMarkers[] = {
    QStringLiteral(u"Σφάλμα:"), QStringLiteral(u"Error:"), QStringLiteral(u"Warning:"),
    QStringLiteral(u"Fatal:"), QStringLiteral(u"Hint:"),
};

// The number must be the one that stands right before the message's kind, so
// that a file name holding parentheses of its own ("prog(1).glo") is skipped.
const QRegularExpression& TranslationLinePattern() {
    static const QRegularExpression pattern(QStringLiteral(u"\\((\\d+)\\) Σφάλμα:"));
    return pattern;
}

// A compiler message names its line only together with a column: "(L,C) Kind:".
const QRegularExpression& CompilerLinePattern() {
    static const QRegularExpression pattern(
        QStringLiteral("\\((\\d+),\\d+\\) (?:Error|Warning|Fatal|Hint):"));
    return pattern;
}

// Selects the whole of `block` in `pane`, without its line break.
void SelectBlock(QPlainTextEdit* pane, const QTextBlock& block) {
    QTextCursor cursor(block);
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    pane->setTextCursor(cursor);
}

// The longest row the pane lays out: a longer line (a compiler that prints
// megabytes without a line break) is shown in rows of this length, since
// wrapping one such line would keep the window busy for minutes.
constexpr qsizetype kLongestRow = 1024;

// `lines` (LF breaks) with every line longer than kLongestRow broken into
// rows of at most that length; no character is split or lost.
QString BreakLongLines(const QString& lines) {
    const QList<QStringView> all = QStringView(lines).split(u'\n');
    if (std::none_of(all.begin(), all.end(), [](QStringView line) { return line.size() > kLongestRow; }))
        return lines;
    QString rows;
    rows.reserve(lines.size() + lines.size() / kLongestRow + 1);
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (i > 0) rows += u'\n';
        QStringView line = all[i];
        while (line.size() > kLongestRow) {
            qsizetype cut = kLongestRow;
            if (line.at(cut - 1).isHighSurrogate()) --cut;  // a character outside the BMP stays whole
            rows += line.left(cut);
            rows += u'\n';
            line = line.mid(cut);
        }
        rows += line;
    }
    return rows;
}

}  // namespace

MessagePane::MessagePane(Kind kind, QWidget* parent) : QPlainTextEdit(parent), kind_(kind) {
    setObjectName(kind == Kind::TranslationMessages ? QStringLiteral("SourceDebug")
                                                    : QStringLiteral("CodeDebug"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::ClickFocus);          // out of the Tab order
    setContextMenuPolicy(Qt::NoContextMenu); // every button clicks alike
    setUndoRedoEnabled(false);
    viewport()->setMouseTracking(true);
    SetPointerHand(false);
}

// A pane shows the error colours when its background is red.
bool MessagePane::HasErrorColours() const {
    return palette().color(QPalette::Base) == QColor(Qt::red);
}

// Red with white text, or back to the colours of the window around the pane.
void MessagePane::SetErrorColours(bool on) {
    QPalette colours = palette();
    if (on) {
        colours.setColor(QPalette::Base, Qt::red);
        colours.setColor(QPalette::Text, Qt::white);
    } else {
        const QPalette window = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
        colours.setColor(QPalette::Base, window.color(QPalette::Base));
        colours.setColor(QPalette::Text, window.color(QPalette::Text));
    }
    setPalette(colours);
}

// Every event that ends the error colours tests the background first.
void MessagePane::ResetErrorColours() {
    if (HasErrorColours()) SetErrorColours(false);
}

void MessagePane::SetMessages(const QString& text) {
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(BreakLongLines(lines));
    moveCursor(QTextCursor::Start);
    verticalScrollBar()->setValue(0);
}

bool MessagePane::IsMessageLine(const QString& line) {
    for (const QString& marker : kMessageMarkers)
        if (line.contains(marker, Qt::CaseSensitive)) return true;
    return false;
}

std::optional<int> MessagePane::TargetLineNumber(Kind kind, const QString& line) {
    const QRegularExpression& pattern =
        kind == Kind::CompilerMessages ? CompilerLinePattern() : TranslationLinePattern();
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch()) return std::nullopt;
    bool ok = false;
    const int number = match.captured(1).toInt(&ok, 10);
    if (!ok) return std::nullopt;  // too large to be a line number
    return number;
}

// Line 0 and lines past the end still lead somewhere near: the first or last line.
void MessagePane::SelectLine(QPlainTextEdit* pane, int lineNumber) {
    QTextDocument* document = pane->document();
    const int index = std::clamp(lineNumber, 1, document->blockCount()) - 1;
    pane->setFocus(Qt::OtherFocusReason);
    SelectBlock(pane, document->findBlockByNumber(index));
    pane->ensureCursorVisible();
}

int MessagePane::FirstVisibleLine() const {
    return firstVisibleBlock().blockNumber();
}

bool MessagePane::IsMessageBlock(const QTextBlock& block) const {
    return IsMessageLine(block.text()) ||
           (kind_ == Kind::CompilerMessages && vireska::IsExplanationLine(block.text()));
}

// An explanation names the line of the message above it (the message may
// have been shown in rows, when it was longer than a row).
std::optional<int> MessagePane::TargetOf(const QTextBlock& block) const {
    if (kind_ != Kind::CompilerMessages || !vireska::IsExplanationLine(block.text()))
        return TargetLineNumber(kind_, block.text());
    for (QTextBlock above = block.previous(); above.isValid(); above = above.previous()) {
        if (vireska::IsExplanationLine(above.text())) return std::nullopt;
        if (const std::optional<int> number = TargetLineNumber(kind_, above.text())) return number;
    }
    return std::nullopt;
}

// Scrolled to the end first, the pane then scrolls up just far enough to
// show `block`: at its top.
void MessagePane::ScrollToTop(const QTextBlock& block) {
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    QTextCursor cursor(block);
    setTextCursor(cursor);
    ensureCursorVisible();
}

bool MessagePane::ShowFirstError() {
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (!text.contains(QLatin1String("Error:")) && !text.contains(QLatin1String("Fatal:"))) continue;
        const std::optional<int> number = TargetOf(block);
        if (!number) continue;
        ScrollToTop(block);
        SelectBlock(this, block);
        emit LineRequested(*number);
        return true;
    }
    return false;
}

void MessagePane::AppendMessages(const QString& text) {
    const int first = document()->isEmpty() ? 0 : document()->blockCount();
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (document()->isEmpty()) setPlainText(BreakLongLines(lines));
    else appendPlainText(BreakLongLines(lines));
    ScrollToTop(document()->findBlockByNumber(first));
}

// The line under the mouse, or nothing when the mouse is below the last line.
std::optional<QTextBlock> MessagePane::LineAt(const QPoint& position) const {
    const QTextBlock last = document()->lastBlock();
    const QRectF lastRect = blockBoundingGeometry(last).translated(contentOffset());
    if (position.y() > lastRect.bottom()) return std::nullopt;
    const QTextBlock block = cursorForPosition(position).block();
    if (!block.isValid()) return std::nullopt;
    return block;
}

void MessagePane::SetPointerHand(bool hand) {
    pointerIsHand_ = hand;
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The hand over a message line, the arrow anywhere else.
void MessagePane::DebugMouseMove(const QPoint& position) {
    const std::optional<QTextBlock> line = LineAt(position);
    SetPointerHand(line && IsMessageBlock(*line));
}

// Pressing any button on the pane ends its error colours; nothing else.
void MessagePane::DebugMouseDown() {
    ResetErrorColours();
}

// The click selects the clicked line; on a message line (the pointer is the
// hand) it also asks for the line that the message names.
void MessagePane::DebugMouseUp(const QPoint& position, Qt::MouseButton button) {
    const int caret = button == Qt::LeftButton ? textCursor().selectionStart()
                                               : cursorForPosition(position).position();
    const QTextBlock line = document()->findBlock(caret);
    setFocus(Qt::MouseFocusReason);
    SelectBlock(this, line);
    if (!pointerIsHand_) {
        QTextCursor cursor = textCursor();
        cursor.setPosition(caret);
        setTextCursor(cursor);
        return;
    }
    if (const std::optional<int> number = TargetOf(line)) emit LineRequested(*number);
}

void MessagePane::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    DebugMouseMove(event->position().toPoint());
}

void MessagePane::mousePressEvent(QMouseEvent* event) {
    DebugMouseDown();
    QPlainTextEdit::mousePressEvent(event);
}

void MessagePane::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    DebugMouseUp(event->position().toPoint(), event->button());
}
