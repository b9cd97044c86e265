// The decisions of the key-down handler and the indentation of a new line.
#include <gtest/gtest.h>

#include "ClipboardCommands.h"
#include "KeyboardAssist.h"

namespace {

constexpr auto kNone = Qt::NoModifier;
constexpr auto kAlt = Qt::AltModifier;
const Qt::KeyboardModifiers kAltShift = Qt::AltModifier | Qt::ShiftModifier;

// Designated initialisers leave every field that is not named at its default. Caret() is therefore
// a caret inside a line with no selection, and SwitchOff() changes only greekCapsSwitch.
KeyContext Selected() { return {.hasSelection = true}; }
KeyContext Caret() { return {}; }
KeyContext AtLineStart() { return {.caretAtLineStart = true}; }
// The start of the text is also a line start, so both flags are set.
KeyContext AtTextStart() { return {.caretAtLineStart = true, .caretAtTextStart = true}; }
KeyContext OnEmptyLine() { return {.caretAtLineStart = true, .lineEmpty = true}; }
KeyContext OnEmptyLastLine() { return {.caretAtLineStart = true, .lineEmpty = true, .lineIsLast = true}; }
KeyContext SwitchOff() { return {.greekCapsSwitch = false}; }

struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    KeyContext context;
    KeyAction expected;
};

// With a selection, typing keys, Tab and Enter mark the selection for deletion, while arrows,
// Ctrl, Alt and bare Shift do not. Without a selection, Backspace and Delete act only at line
// edges, and never at the text start or on the empty last line. Enter acts with Shift or the
// keypad but not with Alt or Ctrl. Alt+Shift toggles Caps Lock in either key order, but not when
// the switch is off.
const KeyCase kKeyCases[] = {
    {"letter over selection", Qt::Key_A, kNone, Selected(), KeyAction::MarkDelete},
    {"Greek letter over selection", 0x03A3, Qt::ShiftModifier, Selected(), KeyAction::MarkDelete},
    {"tab over selection", Qt::Key_Tab, kNone, Selected(), KeyAction::MarkDelete},
    {"arrow key over selection", Qt::Key_Left, Qt::ShiftModifier, Selected(), KeyAction::None},
    {"Ctrl+C over selection", Qt::Key_C, Qt::ControlModifier, Selected(), KeyAction::None},
    {"Shift alone over selection", Qt::Key_Shift, Qt::ShiftModifier, Selected(), KeyAction::None},
    {"Alt+comma over selection", Qt::Key_Comma, kAlt, Selected(), KeyAction::None},
    {"Alt+Shift over selection", Qt::Key_Shift, kAltShift, Selected(), KeyAction::None},
    {"Enter over selection", Qt::Key_Return, kNone, Selected(), KeyAction::MarkLongDelete},
    {"keypad Enter over selection", Qt::Key_Enter, Qt::KeypadModifier, Selected(), KeyAction::MarkLongDelete},
    {"Backspace over selection", Qt::Key_Backspace, kNone, Selected(), KeyAction::MarkShortDelete},
    {"Delete over selection", Qt::Key_Delete, kNone, Selected(), KeyAction::MarkShortDelete},
    {"Backspace at a line start", Qt::Key_Backspace, kNone, AtLineStart(), KeyAction::BackspaceAtLineStart},
    {"Backspace at the text start", Qt::Key_Backspace, kNone, AtTextStart(), KeyAction::None},
    {"Backspace inside a line", Qt::Key_Backspace, kNone, Caret(), KeyAction::None},
    {"Delete on an empty line", Qt::Key_Delete, kNone, OnEmptyLine(), KeyAction::DeleteOnEmptyLine},
    {"Delete on the empty last line", Qt::Key_Delete, kNone, OnEmptyLastLine(), KeyAction::None},
    {"Delete inside a line", Qt::Key_Delete, kNone, Caret(), KeyAction::None},
    {"Enter", Qt::Key_Return, kNone, Caret(), KeyAction::Enter},
    {"Enter at a line start", Qt::Key_Return, kNone, AtLineStart(), KeyAction::Enter},
    {"Enter on an empty line", Qt::Key_Enter, kNone, OnEmptyLine(), KeyAction::Enter},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, Caret(), KeyAction::Enter},
    {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier, Caret(), KeyAction::Enter},
    {"Shift+Enter over selection", Qt::Key_Return, Qt::ShiftModifier, Selected(), KeyAction::MarkLongDelete},
    {"Alt+Enter", Qt::Key_Return, kAlt, Caret(), KeyAction::None},
    {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, Caret(), KeyAction::None},
    {"Alt+comma", Qt::Key_Comma, kAlt, Caret(), KeyAction::InsertArrow},
    {"comma", Qt::Key_Comma, kNone, Caret(), KeyAction::None},
    {"Shift pressed while Alt is held", Qt::Key_Shift, kAltShift, Caret(), KeyAction::ToggleCapsLock},
    {"Alt pressed while Shift is held", Qt::Key_Alt, kAltShift, Caret(), KeyAction::ToggleCapsLock},
    {"Alt+Shift with the switch off", Qt::Key_Shift, kAltShift, SwitchOff(), KeyAction::None},
    {"Alt alone", Qt::Key_Alt, kAlt, Caret(), KeyAction::None},
    {"the synthesised Caps Lock", Qt::Key_CapsLock, kAltShift, Caret(), KeyAction::None},
    {"letter", Qt::Key_A, kNone, Caret(), KeyAction::None},
};

class DecideKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DecideKeyTest, FirstMatchingTestDecides) {
    const KeyCase& c = GetParam();
    // The name is streamed because KeyCase has no printer, and the suite has no name generator, so
    // the tests are numbered.
    EXPECT_EQ(DecideKey(c.key, c.modifiers, c.context), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Keys, DecideKeyTest, ::testing::ValuesIn(kKeyCases));

// Spaces are counted from the line start up to the caret, and the count stops at the first
// character that is not a space, a tab included. For example, "  \t x" with the caret at 5 gives
// 2.
TEST(IndentForNewLine, CountsLeadingSpacesUpToTheCaret) {
    struct {
        const char* line;
        int caretColumn;
        int expected;
    } cases[] = {
        {"    ΓΡΑΨΕ x", 11, 4},  // at the end of the line
        {"    ΓΡΑΨΕ x", 2, 2},   // never past the caret
        {"    ΓΡΑΨΕ x", 0, 0},   // at the line start
        {"", 0, 0},
        {"\t  x", 3, 0},         // a tab stops the count
        {"  \t x", 5, 2},
        {"   ", 3, 3},
    };
    // The line is decoded from UTF-8 so that columns count characters, not bytes: "    ΓΡΑΨΕ x"
    // ends at column 11.
    for (const auto& c : cases)
        EXPECT_EQ(IndentForNewLine(QString::fromUtf8(c.line), c.caretColumn), QString(c.expected, u' '))
            << c.line << " @" << c.caretColumn;
}

// CR LF, a lone LF, a lone CR and both Unicode separators each count as two positions, and every
// other character counts as one. So "\r\n\r\n" is 4 and "ΑΝ\n" is 2 + 2 = 4.
TEST(PastedLength, CountsEveryLineBreakAsTwoPositions) {
    struct {
        const char* text;
        int expected;
    } cases[] = {{"", 0}, {"abc", 3}, {"a\r\nb", 4}, {"a\nb", 4}, {"a\rb", 4}, {"\n\n", 4}, {"\r\n\r\n", 4}, {"ΑΝ\n", 4},
                 {"a\u2028b", 4}, {"a\u2029b", 4}};
    for (const auto& c : cases) EXPECT_EQ(PastedLength(QString::fromUtf8(c.text)), c.expected) << c.text;
}

}  // namespace
