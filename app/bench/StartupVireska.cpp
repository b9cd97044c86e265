// Start-up probe: Vireska's window started as the program starts it, ended
// after its first paint (see FirstPaint.h).
#include <QApplication>

#include "FirstPaint.h"
#include "MainForm.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(TMainForm::ApplicationTitle());
    vireska::bench::ExitAfterFirstPaint exitAfterFirstPaint;
    TMainForm MainForm;
    MainForm.show();
    return QApplication::exec();
}
