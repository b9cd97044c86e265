// Vireska: ΓΛΩΣΣΑ programs typed, translated into Pascal, compiled and run.
// The optional first argument names a program to open at start-up.
// "--screenshot FILE" translates that program, saves a picture of the
// window as FILE (PNG) and quits: how the documentation's picture is made.
// "--trace-screenshot FILE" does the same for the trace table's window,
// with the input of the program's "! ΕΙΣΟΔΟΣ:" lines.
#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "GreekTranslation.h"
#include "MainForm.h"
#include "TraceWindow.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(TMainForm::ApplicationTitle());
    // The desktop entry that the install puts in share/applications: its
    // name and icon stand for the window in the desktop's task bar.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vireska.Vireska"));
    // Qt's own buttons, menus and dialogs speak Greek, as the window does.
    vireska::InstallGreekTranslation(application);

    QCommandLineParser parser;
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Translate, save a picture of the window, quit."),
                                        QStringLiteral("file"));
    parser.addOption(screenshot);
    const QCommandLineOption traceScreenshot(
        QStringLiteral("trace-screenshot"),
        QStringLiteral("Translate, open the trace table, save a picture of it, quit."),
        QStringLiteral("file"));
    parser.addOption(traceScreenshot);
    parser.addPositionalArgument(QStringLiteral("program"), QStringLiteral("A .glo file to open."));
    parser.process(application);

    TMainForm::Options options;
    if (!parser.positionalArguments().isEmpty()) options.startupFile = parser.positionalArguments().first();
    TMainForm MainForm(std::move(options));
    MainForm.show();

    if (parser.isSet(screenshot)) {
        const QString picture = parser.value(screenshot);
        QTimer::singleShot(500, &MainForm, [&MainForm, picture] {
            MainForm.SourceTranslateCmd->trigger();
            QTimer::singleShot(500, &MainForm, [&MainForm, picture] {
                const bool saved = MainForm.grab().save(picture, "PNG");
                QApplication::exit(saved ? 0 : 1);
            });
        });
    }
    if (parser.isSet(traceScreenshot)) {
        const QString picture = parser.value(traceScreenshot);
        MainForm.TraceInputPrompt = [](QString&, int&) { return true; };
        QTimer::singleShot(500, &MainForm, [&MainForm, picture] {
            MainForm.SourceTranslateCmd->trigger();
            MainForm.CodeTraceCmd->trigger();
            TraceWindow* window = MainForm.TraceTableWindow();
            if (!window) return QApplication::exit(1);
            for (int step = 0; step < 6; ++step) window->NextStep();
            QTimer::singleShot(500, window, [window, picture] {
                QApplication::exit(window->grab().save(picture, "PNG") ? 0 : 1);
            });
        });
    }
    return QApplication::exec();
}
