// Qt's own texts in Greek: the buttons of message boxes (Ναι, Όχι, Άκυρο,
// Εντάξει), the context menus of text fields, the file and print dialogs
// where Qt draws them. The program's own texts do not go through it.
#pragma once

class QCoreApplication;
class QTranslator;

namespace vireska {

// Installs the Greek translation of Qt's texts (app/translations) into
// `application`, which owns it from then on; nullptr if it cannot be loaded.
QTranslator* InstallGreekTranslation(QCoreApplication& application);

}  // namespace vireska
