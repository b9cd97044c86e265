// The console window on X11 systems: an xterm in UTF-8 mode with a font
// that shows Greek, which stays open after the program ends until a key is
// pressed, so that the pupil can read the output.
#pragma once

#include <QHash>
#include <QStringList>

#include "ConsoleLauncher.h"

namespace vireska {

class XtermLauncher : public ConsoleLauncher {
public:
    // `terminal` is the xterm program to start (found on the search path).
    explicit XtermLauncher(QString terminal = QStringLiteral("xterm"));

    QString Launch(const QString& program, const QString& folder) override;
    bool ConsoleOpen(const QString& program) const override;

    // The xterm command line for `program`: the program is an argument of the
    // script, never part of it.
    static QStringList Arguments(const QString& program);

private:
    QString terminal_;
    QHash<QString, qint64> terminals_;  // program → process id of its xterm
};

}  // namespace vireska
