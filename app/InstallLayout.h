// Where Vireska finds its files: in a build tree beside the executable
// (build/app/help), once installed in the data folder that the install puts
// beside its bin folder (<prefix>/share/vireska/help).
#pragma once

#include <QString>

namespace vireska {

// <prefix>/share/vireska when `executableFolder` is the bin folder of an
// installed Vireska; empty in a build tree.
QString InstalledDataFolder(const QString& executableFolder);

// The folder of the help pages: "help" beside the executable if it is there,
// otherwise the installed data folder's "help".
QString HelpFolder(const QString& executableFolder);

}  // namespace vireska
