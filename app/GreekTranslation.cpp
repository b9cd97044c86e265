/*
 * Loads Qt's Greek texts from the compiled-in resource into the application, which owns the
 * translator; on any failure it is deleted and nullptr is returned.
 */
#include "GreekTranslation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace vireska {

QTranslator* InstallGreekTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral(":/i18n/vireska_el.qm")) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

}  // namespace vireska
