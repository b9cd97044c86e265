// Typing aids of the Source pane, decided from one key-down: the marks and
// flags the undo history needs, the assignment arrow, the indentation of the
// line that Enter opens and the Caps Lock switch on Alt+Shift.
#pragma once

#include <QString>
#include <QStringView>
#include <Qt>

inline constexpr QStringView AssignmentArrow = u" <- ";
inline constexpr int CapsLockDelayMs = 250;

// What a key-down asks for; the first test that holds decides.
enum class KeyAction {
    None,
    MarkDelete,            // a typed character will replace the selection
    MarkLongDelete,        // Enter will replace the selection by a line break
    MarkShortDelete,       // Backspace or Delete will remove the selection
    BackspaceAtLineStart,  // Backspace will join the line to the one above
    DeleteOnEmptyLine,     // Delete will remove the empty line
    DeleteAtLineEnd,       // Delete will join the next line to this one
    PasteOverSelection,    // the pane's own paste key, text selected
    PasteAtCaret,          // the pane's own paste key, nothing selected
    Enter,                 // Enter will split the line; indent the new one
    InsertArrow,           // Alt with the comma key
    ToggleCapsLock,        // Alt+Shift while the switch is on
};

// Where the caret stands when the key goes down.
struct KeyContext {
    bool hasSelection = false;
    bool caretAtLineStart = false;
    bool caretAtTextStart = false;  // Backspace there changes nothing
    bool caretAtLineEnd = false;
    bool lineEmpty = false;
    bool lineIsLast = false;        // Delete on an empty last line changes nothing
    bool greekCapsSwitch = true;
};

bool IsEnterKey(int key);
// True when the key types a character into the pane (the modifier keys,
// navigation and function keys and Ctrl or Alt shortcuts type nothing).
bool TypesCharacter(int key, Qt::KeyboardModifiers modifiers);
KeyAction DecideKey(int key, Qt::KeyboardModifiers modifiers, const KeyContext& context);

// The spaces that start the line Enter opens: those at the start of `line`,
// stopping at its first other character and never passing the caret.
QString IndentForNewLine(QStringView line, int caretColumn);
