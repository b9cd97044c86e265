#include "WorkFiles.h"

#include <QDir>
#include <QFileInfo>

#include "FreePascal.h"
#include "vireska/Codepage.h"
#include "vireska/Translator.h"

namespace vireska {
namespace {

const QString kDocumentExtension = QStringLiteral(".glo");

// A name that the compiler can link: it writes the object and program paths
// into a linker script, which has no way to quote '"', and reads '\' as a
// folder separator.
QString LinkableName(QString name) {
    for (QChar& c : name)
        if (c == QLatin1Char('"') || c == QLatin1Char('\\') || c.unicode() < 0x20) c = QLatin1Char('_');
    return name;
}

QString WorkFileName(const QString& documentName, const QString& extension) {
    if (!documentName.contains(kDocumentExtension, Qt::CaseSensitive)) return documentName + extension;
    return QString(documentName).replace(kDocumentExtension, extension, Qt::CaseSensitive);
}

// A name whose Pascal file would be found as one of the run-time units the
// program uses ("math.pas" for "uses math") takes a "_" after that part.
QString CompilableName(const QString& name) {
    const QString base = QFileInfo(WorkFileName(name, QStringLiteral(".pas"))).completeBaseName();
    if (!RuntimeUnitNames().contains(base, Qt::CaseInsensitive)) return name;
    return name.left(base.size()) + QLatin1Char('_') + name.mid(base.size());
}

}  // namespace

QString UnnamedDocumentName() {
    return QString::fromStdString(Cp1253ToUtf8(UnnamedDocument));
}

QString BuildDocumentName(const QString& documentName) {
    return documentName == UnnamedDocumentName() ? documentName + kDocumentExtension : documentName;
}

WorkFiles WorkFilesFor(const QString& documentName, const QString& workFolder) {
    const QDir folder(workFolder);
    const QString name = CompilableName(LinkableName(documentName));
    return {
        folder.absoluteFilePath(WorkFileName(name, QStringLiteral(".pas"))),
        folder.absoluteFilePath(WorkFileName(name, QStringLiteral(".exe"))),
        folder.absoluteFilePath(WorkFileName(name, QStringLiteral(".o"))),
    };
}

QString CompilerObjectFile(const QString& pascalFile) {
    const QFileInfo info(pascalFile);
    return info.dir().absoluteFilePath(info.completeBaseName() + QStringLiteral(".o"));
}

}  // namespace vireska
