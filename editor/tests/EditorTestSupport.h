// A Source pane with its editor, driven the way a pupil drives it: keys sent
// as events that carry their text, clicks and mouse selections as caret
// moves that the pane reports.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTextCursor>
#include <memory>

#include "RichEditPane.h"
#include "SourceEditor.h"

class EditorFixture : public ::testing::Test {
public:
    void SetUp() override {
        SourceEditor::Hooks hooks;
        hooks.SetModified = [this](bool modified) {
            ++setModifiedCalls;
            lastModified = modified;
        };
        hooks.ShowCaretPosition = [this](const QString& text) { statusPanel0 = text; };
        hooks.ResetSourceDebugColours = [this] { ++debugColourResets; };
        hooks.SetCommandUpdateAttached = [this](bool attached) { commandUpdateAttached = attached; };
        hooks.ToggleCapsLock = [this] { ++capsLockToggles; };
        editor = std::make_unique<SourceEditor>(&pane, hooks);
    }

    // The window's start: an empty pane and record 0.
    void ShowEmpty() {
        editor->UpdateStatusBar();
        editor->SourceChange();
    }

    // The window's document loading: the text, every line coloured, a new
    // history whose record 0 the end of the batch takes.
    void Load(const QString& text) {
        editor->DetachHandlers();
        pane.BeginUpdate();
        pane.SetText(text);
        editor->ColorAllLines();
        editor->ResetHistory();
        editor->AttachHandlers();
        pane.EndUpdate();
        editor->UpdateStatusBar();
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&pane, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(&pane, &release);
    }

    // Each character as the key that types it (Greek included).
    void Type(const QString& text) {
        for (QChar c : text) {
            const int key = c == u'\t' ? int(Qt::Key_Tab) : int(c.toUpper().unicode());
            Key(key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        }
    }

    void Click(int position) { pane.SetSelStart(position); }

    // One mouse selection: the caret jumps and the pane reports it once.
    void Select(int start, int length) {
        QTextCursor cursor = pane.textCursor();
        cursor.setPosition(ToDocument(start));
        cursor.setPosition(ToDocument(start + length), QTextCursor::KeepAnchor);
        pane.setTextCursor(cursor);
        QCoreApplication::processEvents();
    }

    // Text moved by drag and drop, reported as the rich-edit control reports
    // it: the dropped text selected, then one selection change and one change.
    void DragAndDrop(int from, int length, int to) {
        const QString text = pane.Text().mid(from, length);
        pane.BeginUpdate();
        pane.SetSelStart(from);
        pane.SetSelLength(length);
        pane.SetSelText(QString());
        const int target = to > from ? to - length : to;
        pane.SetSelStart(target);
        pane.SetSelText(text);
        pane.SetSelStart(target);
        pane.SetSelLength(length);
        pane.EndUpdate();
    }

    // Text moved within the pane as Qt's own drop moves it: the selection
    // removed, the text inserted at the drop point, the caret after it, all in
    // one input event.
    void QtMove(int from, int length, int to) {
        const QString text = pane.Text().mid(from, length);
        editor->NoteDrop(text, true);
        pane.BeginUpdate();
        pane.SetSelText(QString());
        const int target = to > from ? to - length : to;
        pane.SetSelStart(target);
        pane.SetSelText(text);
        pane.EndUpdate();
    }

    void SetClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

    int ToDocument(int panePosition) const { return panePosition - pane.LineFromChar(panePosition); }

    const UndoHistory& History() const { return editor->History(); }
    TUndoName KindAt(int index) const { return History().UndoKind.at(index); }

    RichEditPane pane;
    std::unique_ptr<SourceEditor> editor;
    QString statusPanel0;
    int setModifiedCalls = 0;
    bool lastModified = false;
    int debugColourResets = 0;
    bool commandUpdateAttached = true;
    int capsLockToggles = 0;
};
