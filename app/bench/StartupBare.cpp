// Start-up probe: a bare Qt main window holding one QPlainTextEdit, as large
// as Vireska's window, ended after its first paint (see FirstPaint.h).
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>

#include "FirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    vireska::bench::ExitAfterFirstPaint exitAfterFirstPaint;
    QMainWindow window;
    window.setCentralWidget(new QPlainTextEdit);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.show();
    return QApplication::exec();
}
