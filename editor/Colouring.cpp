#include "Colouring.h"

#include <QSet>
#include <QString>
#include <QTextCharFormat>

#include "vireska/Codepage.h"
#include "vireska/ReservedWords.h"

namespace {

// The reserved words as Unicode, converted once from the translator's table.
const QSet<QString>& ReservedWordSet() {
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (std::string_view word : vireska::ReservedWordList())
            set.insert(QString::fromStdString(vireska::Cp1253ToUtf8(word)));
        return set;
    }();
    return words;
}

QTextCharFormat FormatOf(ColourKind kind) {
    QTextCharFormat format;
    switch (kind) {
    case ColourKind::ReservedWord: format.setForeground(ReservedWordColour); break;
    case ColourKind::StringContents: format.setForeground(StringContentsColour); break;
    case ColourKind::Comment:
        format.setForeground(CommentColour);
        format.setFontItalic(true);
        break;
    }
    return format;
}

}  // namespace

// Space ( ) * + , - . / : < = > [ ] ^ end a word; tab, ";", "_", digits,
// letters and the double quote do not.
bool IsWordDelimiter(QChar c) {
    static constexpr char16_t delimiters[] = u" ()*+,-./:<=>[]^";
    for (char16_t d : delimiters)
        if (d != 0 && c.unicode() == d) return true;
    return false;
}

bool IsReservedWord(QStringView word) { return ReservedWordSet().contains(word.toString()); }

// A word ends at an apostrophe, or outside a string at a delimiter; the word
// then takes the colour its whole text decides.
std::vector<ColourRun> ColourRunsOf(QStringView line) {
    std::vector<ColourRun> runs;
    bool inString = false;
    int wordStart = 0;
    auto endWord = [&](int end) {
        const int length = end - wordStart;
        if (length <= 0) return;
        if (inString)
            runs.push_back({wordStart, length, ColourKind::StringContents});
        else if (IsReservedWord(line.mid(wordStart, length)))
            runs.push_back({wordStart, length, ColourKind::ReservedWord});
    };
    for (int k = 0; k < line.size(); ++k) {
        const QChar c = line[k];
        const bool apostrophe = c == u'\'';
        if (!inString && c == u'!') {
            endWord(k);
            runs.push_back({k, static_cast<int>(line.size()) - k, ColourKind::Comment});
            return runs;
        }
        if (apostrophe || (!inString && IsWordDelimiter(c))) {
            endWord(k);  // the word before this character, in the state it was read in
            if (apostrophe) inString = !inString;
            wordStart = k + 1;
        }
    }
    endWord(static_cast<int>(line.size()));
    return runs;
}

GlossaHighlighter::GlossaHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

void GlossaHighlighter::highlightBlock(const QString& text) {
    for (const ColourRun& run : ColourRunsOf(text)) setFormat(run.start, run.length, FormatOf(run.kind));
}
