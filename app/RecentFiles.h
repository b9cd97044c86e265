// The recent files of the "Αρχείο" menu: the documents last opened or saved
// under a new name, newest first, each once.
#pragma once

#include <QString>
#include <QStringList>

namespace vireska {

inline constexpr int kRecentFileCount = 8;

// `path` (made absolute) at the front, its older entry gone, at most
// kRecentFileCount entries.
QStringList WithRecentFile(QStringList recent, const QString& path);

// The list without `path`.
QStringList WithoutRecentFile(QStringList recent, const QString& path);

// The menu caption of entry `index` (from 0): "&1 Kyklos.glo  (/home/…/My Programs)".
QString RecentFileCaption(int index, const QString& path);

// Told when a recent file no longer exists.
QString MissingRecentFileMessage(const QString& path);

}  // namespace vireska
