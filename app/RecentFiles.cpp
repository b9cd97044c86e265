/*
 * Keeps the recent-file list as plain QStringList values: each function takes a list and returns a
 * changed copy, which the caller must store. WithRecentFile builds on WithoutRecentFile, and both
 * compare entries by their cleaned absolute path, so one file reached by two spellings is listed
 * once.
 */
#include "RecentFiles.h"

#include <QDir>
#include <QFileInfo>

namespace vireska {

namespace {

QString Absolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

QStringList WithRecentFile(QStringList recent, const QString& path) {
    const QString absolute = Absolute(path);
    recent = WithoutRecentFile(std::move(recent), absolute);
    recent.prepend(absolute);
    while (recent.size() > kRecentFileCount) recent.removeLast();
    return recent;
}

QStringList WithoutRecentFile(QStringList recent, const QString& path) {
    const QString absolute = Absolute(path);
    // Stored entries are made absolute too, so an entry like "dir/../Kyklos.glo" still matches
    // "Kyklos.glo" when both resolve to the same file.
    recent.removeIf([&](const QString& entry) { return Absolute(entry) == absolute; });
    return recent;
}

// The number is the entry's accelerator; an "&" in a name is doubled so
// that it shows as itself.
QString RecentFileCaption(int index, const QString& path) {
    const QFileInfo info(path);
    QString name = info.fileName();
    QString folder = QDir::toNativeSeparators(info.absolutePath());
    name.replace(u'&', QStringLiteral("&&"));
    folder.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2  (%3)").arg(index + 1).arg(name, folder);
}

QString MissingRecentFileMessage(const QString& path) {
    return QStringLiteral("Το αρχείο %1 δεν βρέθηκε.\r\nΑφαιρέθηκε από τα πρόσφατα αρχεία.")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace vireska
