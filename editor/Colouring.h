// Keyword colouring of ΓΛΩΣΣΑ lines: reserved words navy, the contents of
// string literals grey, comments light green and italic. Colouring is display
// only: the highlighter lays its formats over the text without touching the
// document, so it never marks the text modified, never reaches the undo
// history and never raises the pane's notifications.
#pragma once

#include <QColor>
#include <QStringView>
#include <QSyntaxHighlighter>
#include <cstdint>
#include <vector>

enum class ColourKind : uint8_t { ReservedWord, StringContents, Comment };

// One coloured stretch of a line; characters outside every run keep the
// pane's default format.
struct ColourRun {
    int start = 0;
    int length = 0;
    ColourKind kind = ColourKind::ReservedWord;
    friend bool operator==(const ColourRun&, const ColourRun&) = default;
};

inline const QColor ReservedWordColour(0, 0, 128);
inline const QColor StringContentsColour(136, 136, 136);
inline const QColor CommentColour(160, 216, 160);

// True for the characters that end a word outside string literals.
bool IsWordDelimiter(QChar c);
// True when `word` is exactly (case-sensitively) one of the reserved words.
bool IsReservedWord(QStringView word);

// The coloured runs of one line, left to right. Every line starts outside a
// string; an apostrophe opens or closes one; the first "!" outside a string
// starts a comment to the end of the line; a maximal run of word characters
// outside strings that is a reserved word is navy.
std::vector<ColourRun> ColourRunsOf(QStringView line);

// Applies ColourRunsOf to every block of the document it is installed on.
class GlossaHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit GlossaHighlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;
};
