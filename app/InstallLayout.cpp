/*
 * Finds data folders from the executable's folder: beside it in a build tree, or through a
 * relative path to an installed data folder.
 */
#include "InstallLayout.h"

#include <QDir>
#include <QFileInfo>

#ifndef VIRESKA_DATA_FROM_BIN
#define VIRESKA_DATA_FROM_BIN "../share/vireska"
#endif

namespace vireska {

QString InstalledDataFolder(const QString& executableFolder) {
    // cleanPath resolves the "..", so "/usr/bin" with "../share/vireska" gives
    // "/usr/share/vireska".
    const QString data = QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral(VIRESKA_DATA_FROM_BIN)));
    return QFileInfo(data).isDir() ? data : QString();
}

QString HelpFolder(const QString& executableFolder) {
    const QString beside = QDir(executableFolder).filePath(QStringLiteral("help"));
    if (QFileInfo(beside).isDir()) return beside;
    const QString data = InstalledDataFolder(executableFolder);
    // When neither folder exists, the path beside the executable is returned, so the help window
    // can say where it looked.
    return data.isEmpty() ? beside : QDir(data).filePath(QStringLiteral("help"));
}

}  // namespace vireska
