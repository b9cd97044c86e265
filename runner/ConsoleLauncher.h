// Starts a built program in a console window of its own and knows whether
// that window is still open. The build asks through this interface, so tests
// put a recording launcher in the place of a real terminal.
#pragma once

#include <QString>
#include <memory>

namespace vireska {

class ConsoleLauncher {
public:
    virtual ~ConsoleLauncher() = default;

    // Starts `program` (a full path) in a new console window with `folder` as
    // its current directory and returns at once. Returns an empty string when
    // the window opened, otherwise the reason it could not.
    virtual QString Launch(const QString& program, const QString& folder) = 0;

    // True while the console window that Launch opened for `program` is open.
    virtual bool ConsoleOpen(const QString& program) const = 0;
};

// The console window of this platform.
std::unique_ptr<ConsoleLauncher> MakeConsoleLauncher();

}  // namespace vireska
