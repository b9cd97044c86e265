/*
 * Reads and writes ΓΛΩΣΣΑ program files as Windows-1253 bytes, checks the names offered to Save
 * As, and chooses the folder where programs are kept. Reading converts the whole file to UTF-8
 * text in one step. Writing converts first, and if any character has no Windows-1253 byte it stops
 * before opening the file and reports that character's line. Otherwise it writes through
 * QSaveFile, which puts the new file in place only on commit. The name checks use
 * SaveAsBaseName(FileNamePart(path)), so the folder and the extension play no part.
 */
#include "DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

#include "InstallLayout.h"
#include "vireska/Codepage.h"

namespace vireska {

QString DocumentFileFilter() {
    return QStringLiteral("Προγράμματα Γλώσσας (*.glo)");
}

QString FileNamePart(const QString& path) {
    // lastIndexOf gives -1 when a separator is absent, so the larger of the two is the last
    // separator of either kind. With neither, -1 + 1 = 0 returns the whole path. For example,
    // "C:\work/prog.glo" gives "prog.glo".
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(separator + 1);
}

QString SaveAsBaseName(const QString& fileName) {
    const qsizetype dot = fileName.indexOf(u'.');
    // Only the first dot counts, and exactly four characters go, whatever they are. For example,
    // "name.glo" gives "name", while "name.glo.bak" gives "name.bak".
    return dot < 0 ? fileName : QString(fileName).remove(dot, 4);
}

// A compiler file's name first (so an existing reserved name is confirmed,
// then refused), then a blank.
QString RefusedSaveName(const QString& path) {
    // Reserved names are compared without case, so "C:/work/System.glo" reduces to "System" and
    // matches "SYSTEM".
    const QString base = SaveAsBaseName(FileNamePart(path));
    for (const char* reserved : ReservedFileNames) {
        if (base.compare(QLatin1String(reserved), Qt::CaseInsensitive) == 0)
            return QStringLiteral("Ακατάλληλο όνομα αρχείου.\r\nΔοκιμάστε ξανά με άλλο όνομα.");
    }
    // Only the file name is tested for spaces, because FileNamePart has already dropped the
    // folders, which may contain spaces.
    if (base.contains(u' '))
        return QStringLiteral(
            "Χαρακτήρας ΚΕΝΟΥ στο όνομα αρχείου.\r\nΔοκιμάστε ξανά με άλλο όνομα χωρίς ΚΕΝΑ.");
    // An empty result means the name is accepted.
    return QString();
}

DocumentRead ReadDocument(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {false, QString(),
                QStringLiteral("Cannot open file \"%1\". %2")
                    .arg(QDir::toNativeSeparators(path), file.errorString())};
    }
    const QByteArray bytes = file.readAll();
    // readAll reports no error by itself, so the device's error state is checked afterwards to
    // catch a read that broke off.
    if (file.error() != QFileDevice::NoError) {
        return {false, QString(),
                QStringLiteral("Cannot read file \"%1\". %2")
                    .arg(QDir::toNativeSeparators(path), file.errorString())};
    }
    // The bytes, CR LF included, are converted as one block, and QString::fromStdString then reads
    // the result as UTF-8.
    const std::string utf8 = Cp1253ToUtf8(std::string_view(bytes.constData(), bytes.size()));
    return {true, QString::fromStdString(utf8), QString()};
}

namespace {

// The 1-based line that holds byte `offset` of UTF-8 text.
int LineOfOffset(const std::string& utf8, size_t offset) {
    return 1 + static_cast<int>(std::count(utf8.begin(), utf8.begin() + offset, '\n'));
}

QString UnstorableMessage(const QString& character, int line) {
    return QStringLiteral(
               "Ο χαρακτήρας «%1» στη γραμμή %2 δεν μπορεί να αποθηκευτεί σε πρόγραμμα Γλώσσας.\r\n"
               "Το αρχείο δεν αποθηκεύτηκε. Αλλάξτε τον χαρακτήρα και δοκιμάστε ξανά.")
        .arg(character)
        .arg(line);
}

}  // namespace

DocumentWrite WriteDocument(const QString& path, const QString& text) {
    // bad.offset is a byte offset into this very UTF-8 string, which is what LineOfOffset counts
    // through.
    const std::string utf8 = text.toStdString();
    UnmappableCharacter bad;
    const std::optional<std::string> bytes = Utf8ToCp1253(utf8, &bad);
    // Nothing has been opened at this point, so the existing file on disk stays as it was.
    if (!bytes) {
        return {DocumentWrite::Outcome::Unstorable,
                UnstorableMessage(QString::fromStdString(bad.character), LineOfOffset(utf8, bad.offset))};
    }
    QSaveFile file(path);
    // The lambda captures the file by reference, so errorString is read at the moment of each
    // call.
    const auto failed = [&] {
        return DocumentWrite{DocumentWrite::Outcome::Failed,
                             QStringLiteral("Cannot create file \"%1\". %2")
                                 .arg(QDir::toNativeSeparators(path), file.errorString())};
    };
    if (!file.open(QIODevice::WriteOnly)) return failed();
    // A short write counts as a failure just like an error does.
    if (file.write(bytes->data(), qint64(bytes->size())) != qint64(bytes->size())) {
        // The message is built before cancelWriting, so it carries the write's own error string.
        const DocumentWrite failure = failed();
        file.cancelWriting();
        return failure;
    }
    // commit is the step that replaces the target file; if it fails, the old file remains in
    // place.
    if (!file.commit()) return failed();
    // A default-constructed DocumentWrite means Saved, with an empty message.
    return {};
}

namespace {

// Creates the folder if needed; true when it can then be written.
bool UsableFolder(const QString& folder) {
    // mkpath also succeeds when the folder already exists; whether it can be written is checked
    // separately.
    return QDir().mkpath(folder) && QFileInfo(folder).isWritable();
}

}  // namespace

QString MyProgramsFolder(const QString& executableFolder) {
    const QString beside = QDir(executableFolder).filePath(QStringLiteral("My Programs"));
    // An installed program's folder (/usr/bin) is nobody's work folder, even
    // for root, who could write it.
    const bool installed = !InstalledDataFolder(executableFolder).isEmpty();
    // Either the executable's folder can be written, so "My Programs" can be made there, or that
    // folder already exists and is writable. If UsableFolder still fails, the code falls through
    // to the user's documents.
    if (!installed && (QFileInfo(executableFolder).isWritable() || QFileInfo(beside).isWritable())) {
        if (UsableFolder(beside)) return beside;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString personal = QDir(documents).filePath(QStringLiteral("Vireska/My Programs"));
    // mkpath's result is ignored, so the path is returned even if the folder could not be created.
    QDir().mkpath(personal);
    return personal;
}

}  // namespace vireska
