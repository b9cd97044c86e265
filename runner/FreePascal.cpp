#include "FreePascal.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <iterator>

namespace vireska {
namespace {

// The compiler proper that the fpc driver starts for each processor.
struct CompilerName {
    const char* processor;  // as "fpc -iTP" names it
    const char* program;
};
constexpr CompilerName kCompilerNames[] = {
    {"x86_64", "ppcx64"}, {"i386", "ppc386"},   {"aarch64", "ppca64"},  {"arm", "ppcarm"},
    {"powerpc", "ppcppc"}, {"powerpc64", "ppcppc64"}, {"riscv64", "ppcrv64"}, {"sparc64", "ppcsparc64"},
};

// The run-time unit files that a translated program (system, objpas, math,
// sysutils, and the line information that the run-time check reads: exeinfo,
// lnfodwrf, strings) pulls in on Linux, as "name.o" and "name.ppu" in this order.
constexpr const char* kRuntimeUnits[] = {
    "abitag.o",   "baseunix.o",  "baseunix.ppu", "errors.o",   "errors.ppu",   "exeinfo.o",
    "exeinfo.ppu", "fpintres.o", "fpintres.ppu", "linux.o",    "linux.ppu",    "lnfodwrf.o",
    "lnfodwrf.ppu", "math.o",    "math.ppu",     "objpas.o",   "objpas.ppu",   "si_prc.o",
    "si_prc.ppu", "strings.o",   "strings.ppu",  "syscall.ppu", "sysconst.o",  "sysconst.ppu",
    "system.o",   "system.ppu",  "sysutils.o",   "sysutils.ppu", "unix.o",     "unix.ppu",
    "unixtype.o", "unixtype.ppu", "unixutil.o",  "unixutil.ppu",
};

// fpc's own answer to an information query such as "-iVTPTO".
QString AskCompiler(const QString& fpc, const QString& query) {
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(fpc, {query});
    if (!process.waitForFinished(10000) || process.exitCode() != 0) return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QString CompilerProgramFor(const QString& processor) {
    for (const CompilerName& name : kCompilerNames)
        if (processor == QLatin1String(name.processor)) return QString::fromLatin1(name.program);
    return QStringLiteral("ppc") + processor;
}

}  // namespace

QStringList RuntimeUnitNames() {
    QStringList names;
    for (const char* file : kRuntimeUnits) {
        const QString name = QString::fromLatin1(file).section(QLatin1Char('.'), 0, 0);
        if (!names.contains(name)) names << name;
    }
    names << QStringLiteral("vireskacheck");  // the run-time check that every build adds
    return names;
}

CompilerSetup LocateFreePascal() {
    CompilerSetup setup;
    setup.Program = QStandardPaths::findExecutable(QStringLiteral("fpc"));
    if (setup.Program.isEmpty()) return setup;

    // "3.2.2 x86_64 linux"
    const QStringList answer = AskCompiler(setup.Program, QStringLiteral("-iVTPTO")).split(QLatin1Char(' '));
    const QString processor = answer.value(1, QStringLiteral("x86_64"));
    const QString system = answer.value(2, QStringLiteral("linux"));
    const QString compiler = CompilerProgramFor(processor);

    // The compiler lies in fpc's version folder, with the units below it:
    // <prefix>/lib/[<multiarch>/]fpc/<version>/ppcx64 and .../units/<cpu>-<os>/rtl.
    QString found = QStandardPaths::findExecutable(compiler);
    if (found.isEmpty()) found = QFileInfo(setup.Program).canonicalPath() + QLatin1Char('/') + compiler;
    const QString canonical = QFileInfo(found).canonicalFilePath();  // through Debian's /usr/bin link
    const QFileInfo real(canonical.isEmpty() ? found : canonical);
    setup.FilesFolder = real.absolutePath();
    setup.RequiredFiles << real.fileName();
    const QString unitFolder = QStringLiteral("units/%1-%2/rtl/").arg(processor, system);
    for (const char* unit : kRuntimeUnits) setup.RequiredFiles << unitFolder + QLatin1String(unit);
    return setup;
}

std::optional<QString> FirstMissingFile(const CompilerSetup& setup) {
    if (setup.Program.isEmpty() || !QFileInfo(setup.Program).isFile()) return setup.Program;
    const QDir folder(setup.FilesFolder);
    for (const QString& file : setup.RequiredFiles)
        if (!QFileInfo(folder.absoluteFilePath(file)).isFile()) return folder.absoluteFilePath(file);
    return std::nullopt;
}

QStringList CompilerArguments(const WorkFiles& files, const QStringList& moreOptions) {
    const QString outputFolder = QFileInfo(files.Pascal).absolutePath() + QLatin1Char('/');
    QStringList arguments = {
        QStringLiteral("-l"),
        QStringLiteral("-vi"),
        QStringLiteral("-Xs"),
        QStringLiteral("-Cr"),  // range checks: an index past an array's end stops the program
        QStringLiteral("-Co"),  // integer overflow checks
        QStringLiteral("-Ci"),  // input/output checks
        QStringLiteral("-Ct"),  // stack checks
        QStringLiteral("-gl"),  // line information, for the line of a run-time error
        QStringLiteral("-FU") + outputFolder,
        QStringLiteral("-o") + files.Program,
    };
    return arguments << moreOptions << files.Pascal;
}

}  // namespace vireska
