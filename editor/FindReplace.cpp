#include "FindReplace.h"

#include "RichEditPane.h"

#include <utility>

namespace {

const QString SearchCompleteMessage = QStringLiteral("Η αναζήτηση ολοκληρώθηκε.");
const QString DeleteSearchTextQuestion = QStringLiteral(
    "Δεν ορίσατε κείμενο αντικατάστασης.\r\nΘέλετε να διαγραφεί το κείμενο αναζήτησης;");
const QString SameTextsError =
    QStringLiteral("Τα κείμενα αναζήτησης και αντικατάστασης είναι ίδια.");
const QString MatchCaseNeededError = QStringLiteral(
    "Η αντικατάσταση μπορεί να πραγματοποιηθεί μόνο\r\nαν πρώτα επιλέξετε το \"Match case\".");

// "Έγιναν N αντικαταστάσεις.", also for 0 and 1.
QString ReplacementCountMessage(int count) {
    return QStringLiteral("Έγιναν ") + QString::number(count) + QStringLiteral(" αντικαταστάσεις.");
}

}  // namespace

FindReplace::FindReplace(RichEditPane& pane, FindReplaceMessages messages)
    : pane_(pane), messages_(std::move(messages)) {}

// The dialogs open with their top-left corner at half the window's width
// (remainder dropped) plus 10 from its left edge, 88 below its top edge.
QPoint FindReplace::DialogTopLeft(const QRect& mainWindowFrame) {
    return {mainWindowFrame.left() + mainWindowFrame.width() / 2 + 10,
            mainWindowFrame.top() + 88};
}

// A search continues after the selection; with only a caret it starts at
// the beginning of the text.
void FindReplace::FindDialogFind(const FindReplaceRequest& request) {
    const int start = pane_.SelLength() == 0 ? 0 : pane_.SelStart() + pane_.SelLength();
    FindFrom(request, start, true);
}

// A match found from `start` becomes the selection, scrolled into view; no
// match sets SearchExhausted, leaves the selection alone and, if asked,
// says that the search is complete.
bool FindReplace::FindFrom(const FindReplaceRequest& request, int start, bool reportEnd) {
    const int length = pane_.Text().size() - start;
    const int found = length < 0 ? -1
                                 : pane_.FindText(request.SearchText, start, length,
                                                  request.MatchCase, request.WholeWord);
    if (found < 0) {
        SearchExhausted = true;
        if (reportEnd && messages_.Information) messages_.Information(SearchCompleteMessage);
        return false;
    }
    pane_.setFocus();
    pane_.SetSelStart(found);
    pane_.SetSelLength(request.SearchText.size());
    pane_.ScrollCaret();
    return true;
}

void FindReplace::ReplaceDialogReplace(const FindReplaceRequest& request, ReplaceButton button) {
    if (button == ReplaceButton::Replace)
        ReplaceSelection(request);
    else
        ReplaceAll(request);
}

// Replace acts on whatever is selected, without comparing it with the search
// text; an empty replacement text deletes the selection only after a Yes.
void FindReplace::ReplaceSelection(const FindReplaceRequest& request) {
    if (pane_.SelLength() == 0) return;
    if (!request.ReplaceText.isEmpty()) {
        pane_.SetSelText(request.ReplaceText);
        return;
    }
    if (messages_.AskYesNo && messages_.AskYesNo(DeleteSearchTextQuestion)) pane_.SetSelText(QString());
}

// Replace All starts at the top, refuses texts that would replace a match by
// itself, and reports how many replacements it made. Each search resumes
// after the text just inserted, so a replacement that contains the search
// text is never searched again and the loop always ends.
void FindReplace::ReplaceAll(const FindReplaceRequest& request) {
    SearchExhausted = false;
    pane_.SetSelStart(0);
    if (request.SearchText == request.ReplaceText) {
        if (messages_.ShowError) messages_.ShowError(SameTextsError);
        return;
    }
    if (!request.MatchCase &&
        request.SearchText.compare(request.ReplaceText, Qt::CaseInsensitive) == 0) {
        if (messages_.ShowError) messages_.ShowError(MatchCaseNeededError);
        return;
    }
    int count = 0;
    int resumeAt = 0;
    while (!SearchExhausted) {
        if (!FindFrom(request, resumeAt, false)) break;
        pane_.SetSelText(request.ReplaceText);
        resumeAt = pane_.SelStart() + pane_.SelLength();
        ++count;
    }
    if (messages_.Information) messages_.Information(ReplacementCountMessage(count));
}
