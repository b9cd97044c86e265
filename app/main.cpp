// Vireska: ΓΛΩΣΣΑ programs typed, translated into Pascal, compiled and run.
// The optional first argument names a program to open at start-up.
#include <QApplication>
#include <QStringList>

#include "MainForm.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(TMainForm::ApplicationTitle());

    TMainForm::Options options;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) options.startupFile = arguments.at(1);
    TMainForm MainForm(std::move(options));
    MainForm.show();
    return QApplication::exec();
}
