// The system clipboard as the clipboard commands of the Source pane see it.
#pragma once

#include <QString>
#include <QStringView>

// True when the clipboard holds text (the paste command's enabled state).
bool ClipboardHoldsText();
QString ClipboardText();

// The length `text` takes once pasted into the pane, where every line break
// (CR LF, CR, LF, U+2028, U+2029) counts two characters.
int PastedLength(QStringView text);
