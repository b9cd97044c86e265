// Vireska: ΓΛΩΣΣΑ programs typed, translated into Pascal, compiled and run.
// The optional first argument names a program to open at start-up.
// "--screenshot FILE" translates that program, saves a picture of the
// window as FILE (PNG) and quits: how the documentation's picture is made.
#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include "GreekTranslation.h"
#include "MainForm.h"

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
    return QApplication::exec();
}
