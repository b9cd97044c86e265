// Find and replace in the Source pane: forward searches that stop at the end
// of the text, Replace of the selection and Replace All with its count.
//
// Wiring (the main window):
//   FindReplace findReplace(*Source, {info, askYesNo, showError});
//   EditFindCmd    -> findDialog->move(FindReplace::DialogTopLeft(frameGeometry()));
//                     findDialog->Open();
//   EditReplaceCmd -> the same with replaceDialog;
//   FindReplaceDialog::FindNext(request)         -> findReplace.FindDialogFind(request);
//   FindReplaceDialog::Replace(request, button)  -> findReplace.ReplaceDialogReplace(request, button);
// Every selection and replacement goes through SetSelStart, SetSelLength and
// SetSelText, so the pane's notifications (and the undo history behind
// them) see them like the pupil's own edits.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class RichEditPane;

// What one press of a dialog button asks for.
struct FindReplaceRequest {
    QString SearchText;
    QString ReplaceText;  // unused by Find Next
    bool MatchCase = false;
    bool WholeWord = false;
};

// The button of the Replace dialog that was pressed.
enum class ReplaceButton { Replace, ReplaceAll };

// The modal boxes that find and replace need; the window answers them with
// its own message boxes, tests with recorded answers.
struct FindReplaceMessages {
    std::function<void(const QString&)> Information;  // information box, OK
    std::function<bool(const QString&)> AskYesNo;     // question, true for Yes
    std::function<void(const QString&)> ShowError;    // the program's error box
};

class FindReplace {
public:
    FindReplace(RichEditPane& pane, FindReplaceMessages messages);

    // Find Next, in either dialog: the first match after the selection, or
    // from the start of the text when nothing is selected.
    void FindDialogFind(const FindReplaceRequest& request);

    // Replace (the selection, whatever it holds) or Replace All.
    void ReplaceDialogReplace(const FindReplaceRequest& request, ReplaceButton button);

    // Set when the latest search found nothing.
    bool SearchExhausted = false;

    // Where a find or replace dialog opens: right of the middle of the main
    // window, 88 pixels below its top edge (screen coordinates).
    static QPoint DialogTopLeft(const QRect& mainWindowFrame);

private:
    bool FindFrom(const FindReplaceRequest& request, int start, bool reportEnd);
    void ReplaceSelection(const FindReplaceRequest& request);
    void ReplaceAll(const FindReplaceRequest& request);

    RichEditPane& pane_;
    FindReplaceMessages messages_;
};
