#include "KeyboardAssist.h"

#include <QKeySequence>
#include <QList>

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Printable keys and Tab type; Ctrl or Alt alone turn a key into a command,
// Ctrl with Alt (AltGr on some keyboards) still types.
bool TypesCharacter(int key, Qt::KeyboardModifiers modifiers) {
    const bool printable = key > 0 && key < Qt::Key_Escape;
    if (!printable && key != Qt::Key_Tab) return false;
    if (modifiers & Qt::MetaModifier) return false;
    const auto commandModifiers = modifiers & (Qt::ControlModifier | Qt::AltModifier);
    return commandModifiers == Qt::NoModifier ||
           commandModifiers == (Qt::ControlModifier | Qt::AltModifier);
}

// True when key and modifiers make one of the platform's bindings of a
// standard command (Shift+Insert pastes, Shift+Delete cuts).
static bool IsBinding(int key, Qt::KeyboardModifiers modifiers, QKeySequence::StandardKey command) {
    const QKeySequence pressed(QKeyCombination(modifiers & ~Qt::KeypadModifier, Qt::Key(key)));
    for (const QKeySequence& binding : QKeySequence::keyBindings(command))
        if (binding == pressed) return true;
    return false;
}

// With a selection only the undo marks apply; without one, Backspace at a
// line start, Delete on an empty line and Enter set their flags, and Alt
// gives the arrow or, with Shift, the Caps Lock switch. Keys that will change
// nothing set nothing, so that no flag outlives its key. The pane's own
// paste and cut keys are recorded like the paste and cut commands, and
// Delete at a line's end like Backspace at the next line's start.
KeyAction DecideKey(int key, Qt::KeyboardModifiers modifiers, const KeyContext& context) {
    if (IsBinding(key, modifiers, QKeySequence::Paste))
        return context.hasSelection ? KeyAction::PasteOverSelection : KeyAction::PasteAtCaret;
    if (IsBinding(key, modifiers, QKeySequence::Cut))
        return context.hasSelection ? KeyAction::MarkShortDelete : KeyAction::None;
    const bool backspace = key == Qt::Key_Backspace;
    const bool del = key == Qt::Key_Delete;
    // Enter breaks the line on its own or with Shift; with Ctrl or Alt it does
    // nothing.
    const bool enter =
        IsEnterKey(key) && (modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier;
    if (context.hasSelection) {
        if (enter) return KeyAction::MarkLongDelete;
        if (backspace || del) return KeyAction::MarkShortDelete;
        return TypesCharacter(key, modifiers) ? KeyAction::MarkDelete : KeyAction::None;
    }
    if (context.caretAtLineStart && backspace)
        return context.caretAtTextStart ? KeyAction::None : KeyAction::BackspaceAtLineStart;
    if (context.lineEmpty && del)
        return context.lineIsLast ? KeyAction::None : KeyAction::DeleteOnEmptyLine;
    if (context.caretAtLineEnd && del && modifiers == Qt::NoModifier)
        return context.lineIsLast ? KeyAction::None : KeyAction::DeleteAtLineEnd;
    if (enter) return KeyAction::Enter;
    if (modifiers & Qt::AltModifier) {
        if (key == Qt::Key_Comma) return KeyAction::InsertArrow;
        // The synthesised Caps Lock key itself must not start another round.
        if ((modifiers & Qt::ShiftModifier) && context.greekCapsSwitch && key != Qt::Key_CapsLock)
            return KeyAction::ToggleCapsLock;
    }
    return KeyAction::None;
}

QString IndentForNewLine(QStringView line, int caretColumn) {
    int count = 0;
    while (count < caretColumn && count < line.size() && line[count] == u' ') ++count;
    return QString(count, u' ');
}
