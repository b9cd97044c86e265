// The ΓΛΩΣΣΑ editor behind the Source pane: keyword colouring, the undo
// history, the typing aids (arrow, indentation, Caps Lock switch), the
// clipboard commands and the caret position of the status bar.
//
// How the window wires it (the API below is stable):
// - Create it once, after the Source pane: `SourceEditor editor(source, hooks)`.
//   The constructor installs the colouring and attaches the pane's three
//   handlers (OnKeyDown, OnSelectionChange, OnChange) to this editor.
// - FormShow: `UpdateStatusBar(); SourceChange();` (record 0 of the history).
// - FileNew: Clear(). LoadDocument: LoadText(text).
// - Translation: RunTranslation(AutoIndent, translate), with the translator
//   called inside `translate`.
// - Command states (idle update): Cut CanCut(), Copy CanCopy(), Undo CanUndo(),
//   Paste CanPaste(). Commands: EditUndo(), EditCut(), EditCopy(), EditPaste().
// - "Αλλαγή κεφαλαίων": SetGreekCapsSwitch(checked).
// - After the window moves the caret itself (jump to a message's line):
//   UpdateStatusBar().
// - Drops and middle-button pastes are watched by the editor itself.
// The hooks are how the editor asks the window for what it owns; every hook
// may be left empty. ToggleCapsLock defaults to the platform's own toggle
// (X11 only; elsewhere nothing happens).
#pragma once

#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "UndoHistory.h"

class RichEditPane;
class GlossaHighlighter;

class SourceEditor {
public:
    struct Hooks {
        std::function<void(bool)> SetModified;                  // the pane's modified flag
        std::function<void(const QString&)> ShowCaretPosition;  // status panel 0
        std::function<void()> ResetSourceDebugColours;          // SourceDebug out of its error look
        std::function<void(bool)> SetCommandUpdateAttached;     // detach/re-attach the command update
        std::function<void()> ToggleCapsLock;                   // empty: the platform's toggle
    };

    SourceEditor(RichEditPane* source, Hooks hooks);
    ~SourceEditor();
    SourceEditor(const SourceEditor&) = delete;
    SourceEditor& operator=(const SourceEditor&) = delete;

    // The pane's OnSelectionChange and OnChange handlers (OnKeyDown stays).
    void AttachHandlers();
    void DetachHandlers();

    // The pane's handlers, in the order a keystroke reaches them.
    void SourceKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void SourceSelectionChange();
    void SourceChange();

    // Whole-text changes by program. Each runs with the pane's selection-change
    // and change handlers detached and re-attached in a final step; whether
    // they come back before or after the pane's update batch ends decides
    // whether its end takes a record of the history.
    //
    // A document's text, coloured, the caret at the start, with a fresh
    // history. The command update is held off too; the handlers come back
    // before the batch ends, whose change notification takes record 0.
    void LoadText(const QString& text);
    // An empty text with a fresh history whose record 0 is taken at once.
    void Clear();
    // A translation of the text. `translate` runs with the handlers and the
    // command update detached and returns the indentation level of every
    // line, or nullptr when the source stays as it is. With `reindent` the
    // pane is in one update batch meanwhile; with levels to apply the history
    // starts again (no record of it would still fit) and every line loses its
    // leading blanks and gets two per level. However `translate` ends, the
    // batch ends with every line coloured and the caret at the start, in
    // view, all before the handlers come back: no record is taken.
    using Translation = std::function<const std::vector<int>*()>;
    void RunTranslation(bool reindent, const Translation& translate);

    // Colouring of the caret line (with its undo snapshot) and of every line.
    void ColorLine(bool takeSnapshot);
    void ColorAllLines();

    // Caret line and column from the pane, shown as "    %3d:  %3d".
    void UpdateStatusBar();
    int CaretLine() const { return caretLine_; }
    int CaretColumn() const { return caretColumn_; }

    // The undo history.
    void EditUndo();
    bool CanUndo() const { return history_.UndoTop > 0; }
    int UndoTop() const { return history_.UndoTop; }
    void ResetHistory() { history_.Reset(); }
    void MarkNewest(TUndoName kind) { history_.MarkNewest(kind); }
    const UndoHistory& History() const { return history_; }
    const TEditFlags& Flags() const { return flags_; }

    // Clipboard commands; they act on the Source pane whatever has the focus.
    void EditCut();
    void EditCopy();
    void EditPaste();
    bool CanCut() const;
    bool CanCopy() const { return CanCut(); }
    bool CanPaste() const;

    // The Caps Lock switch ("Αλλαγή κεφαλαίων"), on at start.
    void SetGreekCapsSwitch(bool on) { greekCapsSwitch_ = on; }
    bool GreekCapsSwitch() const { return greekCapsSwitch_; }
    // The 250 ms wait before Caps Lock is toggled; exposed so that tests can
    // run it out without waiting.
    QTimer& CapsLockTimer() { return capsLockTimer_; }
    void CapsLockTimerElapsed();

    const QString& PendingIndent() const { return pendingIndent_; }

    // A drop on the pane (or a middle-button paste), seen before the pane
    // applies it: text moved within the pane is recorded as the rich-edit
    // control records it (the dropped text selected, then a drag-and-drop
    // record), any other insertion like a paste at the caret. The editor's
    // watcher on the pane calls it; public for tests.
    void NoteDrop(const QString& text, bool movedWithinPane);

private:
    void InsertPendingIndent();
    void ReindentLines(const std::vector<int>& lineIndent);
    void ResolveDrop();
    bool NotePaste();
    void RecolourDroppedText();
    void ReplaySelectionRecord(int t);
    void ReplayDragDrop(int t, int& restoreCaret);
    void ReplaySnapshotRecord(int t);
    void ReplayBackLine(int t);
    void ReplayEnter(int t);
    void SetCaret(int position);
    void SelectRange(int start, int length);
    int LineOfPosition(int position) const;
    int LineTotal() const;
    int TextLength() const;
    bool IsLine(int line) const;

    RichEditPane* source_;
    Hooks hooks_;
    std::unique_ptr<GlossaHighlighter> highlighter_;
    UndoHistory history_;
    TEditFlags flags_;
    int caretLine_ = 0;
    int caretColumn_ = 0;
    int previousCaretLine_ = 0;
    int pasteLength_ = 0;
    QString pendingIndent_;
    bool greekCapsSwitch_ = true;
    int pendingCapsTaps_ = 0;
    QTimer capsLockTimer_;
    // A drop seen but not yet reported by the pane's notifications.
    struct PendingDrop {
        int length = 0;             // of the dropped text, in pane positions
        bool movedWithinPane = false;
        int textLengthBefore = 0;
    };
    std::optional<PendingDrop> pendingDrop_;
    std::unique_ptr<QObject> insertionWatcher_;
};
