// The colouring rule of one line and the highlighter that applies it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <string>

#include "Colouring.h"
#include "RichEditPane.h"
#include "SourceEditor.h"
#include "vireska/Codepage.h"
#include "vireska/ReservedWords.h"

namespace {

// One letter per character: '.' default, 'K' reserved word, 'S' string
// contents, 'C' comment.
QString MaskOf(const QString& line) {
    // The mask starts as all '.', so a character that no run covers stays default; each run then
    // writes one letter over its span, and any kind other than reserved word or string contents is
    // written as 'C'.
    QString mask(line.size(), u'.');
    for (const ColourRun& run : ColourRunsOf(line)) {
        const QChar letter = run.kind == ColourKind::ReservedWord     ? u'K'
                             : run.kind == ColourKind::StringContents ? u'S'
                                                                      : u'C';
        // Every cell must still be '.' when a run reaches it, so two runs that claim the same
        // character fail here.
        for (int i = run.start; i < run.start + run.length; ++i) {
            EXPECT_EQ(mask[i], u'.') << "runs overlap at " << i;
            mask[i] = letter;
        }
    }
    return mask;
}

// Each mask has one letter per QChar of the decoded line; for example, "ΑΝ x ΤΟΤΕ" has nine
// characters and nine mask letters.
struct LineCase {
    const char* line;  // UTF-8
    const char* mask;
};

// Example: in "ΓΡΑΨΕ 'ΑΝ ! ok'" the word takes five Ks, and the space and the opening quote stay
// '.'. The seven characters "ΑΝ ! ok" become S, so a '!' inside a string starts no comment, and
// the closing quote stays '.'.
const LineCase kLineCases[] = {
    {"", ""},
    {"ΑΝ x ΤΟΤΕ", "KK...KKKK"},
    {"ΤΕΛΟΣ_ΑΝ", "KKKKKKKK"},            // "_" is a word character
    {"αν Αν ΑΝ", "......KK"},            // case-sensitive
    {"DIV MOD div", "KKK.KKK...."},
    {"ΑΝ;", "..."},                      // ";" glues to the word
    {"\tΑΝ", "..."},                     // so does a tab
    {"ΑΝ_x AN", "......."},              // Latin "AN" is not a reserved word
    {"ΓΡΑΨΕ 'ΑΝ ! ok'", "KKKKK..SSSSSSS."},
    {"x <- 'abc", "......SSS"},          // an open string runs to the line's end
    {"ΑΝ!σχόλιο", "KKCCCCCCC"},
    {"! 'x'", "CCCCC"},                  // no string inside a comment
    {"12.5", "...."},
    {"ΑΝ(x)ΤΟΤΕ", "KK...KKKK"},
    {"'ΑΝ'ΑΝ", ".SS.KK"},
    {"Ή ΚΑΙ ΟΧΙ", "K.KKK.KKK"},
    {"x <- 'a''b' ! σχ", "......S..S..CCCC"},
    {"ΓΡΑΨΕ \"ΑΝ\"", "KKKKK....."},      // the double quote is a word character
    {"[ΑΝ]^ΑΝ*ΑΝ/ΑΝ=ΑΝ", ".KK..KK.KK.KK.KK"},
    {"ΑΝ<ΤΟΤΕ>ΑΝ,ΑΝ:ΑΝ+ΑΝ-ΑΝ", "KK.KKKK.KK.KK.KK.KK.KK"},
};

class ColourRunsTest : public ::testing::TestWithParam<LineCase> {};

// The whole mask is compared at once, so a failure prints the expected mask, the actual mask and
// the line.
TEST_P(ColourRunsTest, ColoursEachCharacterByItsToken) {
    const LineCase& c = GetParam();
    EXPECT_EQ(MaskOf(QString::fromUtf8(c.line)), QString::fromUtf8(c.mask)) << c.line;
}

INSTANTIATE_TEST_SUITE_P(EdgeCaseLines, ColourRunsTest, ::testing::ValuesIn(kLineCases));

// Each listed word is converted from codepage 1253 to UTF-8 and checked three ways: alone it is
// all K, after a tab it is all '.', and in lower case it is all '.'.
TEST(ColourRuns, EveryReservedWordAloneIsNavyAndGluedToATabIsNot) {
    const auto words = vireska::ReservedWordList();
    ASSERT_EQ(words.size(), 44u);
    for (std::string_view word : words) {
        const QString text = QString::fromStdString(vireska::Cp1253ToUtf8(word));
        EXPECT_EQ(MaskOf(text), QString(text.size(), u'K')) << text.toStdString();
        EXPECT_EQ(MaskOf(u'\t' + text), QString(text.size() + 1, u'.')) << text.toStdString();
        EXPECT_EQ(MaskOf(text.toLower()), QString(text.size(), u'.')) << text.toStdString();
    }
}

// The formats the highlighter lays over block `line`, keyed by character.
QTextCharFormat FormatAt(QTextDocument& document, int line, int column) {
    // This scans the block layout's format ranges and returns the first one that covers the
    // column. If none does, it returns a default format, which carries no foreground brush.
    const QTextBlock block = document.findBlockByNumber(line);
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (column >= range.start && column < range.start + range.length) return range.format;
    return {};
}

TEST(GlossaHighlighter, AppliesTheColoursWithoutTouchingTheText) {
    QPlainTextEdit pane;
    QTextDocument& document = *pane.document();
    GlossaHighlighter highlighter(&document);
    QSignalSpy contentsChanged(&document, &QTextDocument::contentsChanged);
    // In "ΓΡΑΨΕ 'ab' ! σχ", column 6 is the opening quote, column 7 is 'a' inside the string, and
    // column 11 is the '!' that begins the comment run.
    pane.setPlainText(QString::fromUtf8("ΑΝ x ΤΟΤΕ\nΓΡΑΨΕ 'ab' ! σχ"));
    EXPECT_EQ(contentsChanged.count(), 1) << "the colouring adds no change of its own";
    EXPECT_EQ(FormatAt(document, 0, 0).foreground().color(), QColor(0, 0, 128));
    EXPECT_FALSE(FormatAt(document, 0, 3).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(FormatAt(document, 1, 7).foreground().color(), QColor(136, 136, 136));
    EXPECT_FALSE(FormatAt(document, 1, 6).hasProperty(QTextFormat::ForegroundBrush));
    const QTextCharFormat comment = FormatAt(document, 1, 11);
    EXPECT_EQ(comment.foreground().color(), QColor(160, 216, 160));
    EXPECT_TRUE(comment.fontItalic());
    EXPECT_FALSE(FormatAt(document, 0, 0).fontItalic());

    // Text typed next carries no colour of its own: the rule colours it.
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    EXPECT_FALSE(cursor.charFormat().hasProperty(QTextFormat::ForegroundBrush));
    // The count rises only to 2, so this insertion is the sole added change and the recolouring of
    // block 2 adds none of its own.
    cursor.insertText(QString::fromUtf8("\nΤΕΛΟΣ_ΑΝ"));
    EXPECT_EQ(FormatAt(document, 2, 0).foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(contentsChanged.count(), 2);
}

TEST(GlossaHighlighter, InstalledOnAFilledPaneColoursItWithoutAnEdit) {
    RichEditPane pane;
    pane.SetText(QString::fromUtf8("ΑΝ x"));
    SourceEditor editor(&pane, {});
    // Events are processed so that the highlighter can colour the text set before it was
    // installed. The history must still be at -1 afterwards, and the pane must still be
    // unmodified.
    QCoreApplication::processEvents();
    EXPECT_FALSE(pane.Modified());
    EXPECT_EQ(editor.UndoTop(), -1) << "no change notification reached the editor";
    EXPECT_EQ(FormatAt(*pane.document(), 0, 0).foreground().color(), QColor(0, 0, 128));
}

}  // namespace
