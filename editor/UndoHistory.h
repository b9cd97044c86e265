// The Source pane's own undo history: six parallel arrays, one entry per
// record, and the index of the newest record. A record with a length above 0
// is a selection record (a selected text and where it stood); any other is a
// snapshot record (the text of one line and the caret position).
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

// The kinds of record; the values are fixed and stored in one byte.
enum TUndoName : uint8_t {
    unUnknown = 0,         // snapshot of a line, or a plain selection
    unDelete = 1,          // one typed character replaced the selection
    unShortDelete = 2,     // Backspace, Delete or Cut removed the selection
    unLongDelete = 3,      // Enter replaced the selection by a line break
    unBackLine = 4,        // Backspace joined the line to the one above
    unEnter = 5,           // Enter split a line in two
    unPaste = 6,           // text pasted at the caret
    unSelectionPaste = 7,  // pasted text replaced the selection
    unDelLine = 8,         // Delete removed an empty line
    unDragDrop = 9,        // the selection is text moved by drag and drop
};

// The flags the key-down handler and the clipboard commands leave for the
// selection-change and text-change handlers.
struct TEditFlags {
    bool Undoing = false;
    bool EnterPressed = false;
    bool BackspaceAtLineStart = false;
    bool DeleteOnEmptyLine = false;
    bool DeleteAtLineEnd = false;  // Delete joins the next line to this one
    bool PastePending = false;
    bool EnterOverSelection = false;
    bool DragDropPending = false;

    // True when an edit flag forces a snapshot at the next selection change.
    bool ForcesRecording() const {
        return EnterPressed || BackspaceAtLineStart || DeleteOnEmptyLine || DeleteAtLineEnd ||
               PastePending;
    }
    // The key-down flags that the next ordinary text change clears.
    void ClearKeyFlags() {
        EnterPressed = EnterOverSelection = BackspaceAtLineStart = DeleteOnEmptyLine =
            DeleteAtLineEnd = PastePending = false;
    }
};

class UndoHistory {
public:
    // The six arrays, in declaration order; entries above UndoTop are
    // records an undo stepped back over, dropped by the next append.
    std::vector<int32_t> UndoFirstLine;
    std::vector<int32_t> UndoLastLine;
    std::vector<int32_t> UndoPosition;
    std::vector<int32_t> UndoLength;
    std::vector<QString> UndoText;
    std::vector<TUndoName> UndoKind;

    int32_t UndoTop = -1;             // newest record; -1 for an empty history
    bool ReplaceTopPending = false;   // the next append overwrites the newest record

    // Makes room for one record at the new UndoTop, overwriting the newest
    // record instead when an undo asked for it.
    void AppendUndoRecord();
    // A snapshot of one line; for unPaste `lastLine` carries the pasted length.
    void RecordSnapshot(int line, int position, const QString& text, TUndoName kind,
                        int pasteLength);
    // A new selection record; returns true when it repeats the text of the
    // record before it and is therefore classed as a drag-and-drop move.
    bool RecordSelection(int firstLine, int lastLine, int position, const QString& text);
    // Empties the history; the arrays keep their entries until the next append.
    void Reset() { UndoTop = -1; }
    // Re-classes the newest record, when there is one.
    void MarkNewest(TUndoName kind);
    // Re-classes the newest (selection) record as replaced by pasted text of
    // the given length.
    void MarkNewestPaste(int pastedLength);

    // True when `index` names a stored record (at or below the top or not).
    bool Holds(int index) const { return index >= 0 && index < static_cast<int>(UndoKind.size()); }
    bool IsSelectionRecord(int index) const { return Holds(index) && UndoLength[index] > 0; }
};

// The kind a new snapshot takes from the flags, the first set flag deciding.
TUndoName SnapshotKind(const TEditFlags& flags);
