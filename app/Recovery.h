// Recovery of unsaved work after a crash or a power cut. While a document
// has unsaved changes, the window writes its text to a recovery file of its
// own in the user's data folder (never beside the document); a save or a
// discard removes it. A window that ends without either (the program was
// killed) leaves the file behind, and the next start offers it back.
//
// Every file has a lock (QLockFile) held by the window that writes it, so
// two windows, in one process or in two, never offer or take each other's
// file: only a file whose lock is free or whose owner no longer runs is
// offered.
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

namespace vireska {

// The text a window left behind, with its lock held by whoever found it.
struct RecoveredText {
    QString file;          // the recovery file
    QString documentPath;  // the document's full path, or "Ανώνυμο"
    QDateTime written;     // when the text was written (UTC)
    QString text;          // the Source pane's text, lines separated by CR LF
    std::shared_ptr<QLockFile> lock;
};

class RecoveryFile {
public:
    // `folder`: where recovery files live; created when first needed.
    explicit RecoveryFile(QString folder);
    // Lets the lock go and keeps the file: a window destroyed without a
    // save or a discard leaves its text for the next start.
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // Writes the text through a temporary file that replaces the old one
    // only when complete; false when it could not be written. The same text
    // as last time is not written again.
    bool Write(const QString& documentPath, const QString& text);

    // The text was saved or dropped: no recovery file any more.
    void Remove();

    QString Path() const { return path_; }
    bool Exists() const;

    // The recovery folder in the user's data folder.
    static QString DefaultFolder();

    // The texts of windows that no longer run, newest first, each with its
    // lock held until the entry is dropped or discarded.
    static std::vector<RecoveredText> Orphans(const QString& folder);

    // Deletes an orphan's file and lets its lock go.
    static void Discard(RecoveredText& orphan);

private:
    bool Lock();

    QString folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    QString lastWritten_;
    QString lastDocument_;
    bool written_ = false;
};

}  // namespace vireska
