// ΓΛΩΣΣΑ program files (".glo"): plain Windows-1253 text with CR LF line
// breaks, no header; the names a document may take; and the "My Programs"
// folder where programs and the build's work files live.
#pragma once

#include <QString>
#include <array>

#include "WorkFiles.h"  // UnnamedDocumentName(), the name of a document never saved

namespace vireska {

// The single file type of the open and save dialogs.
QString DocumentFileFilter();  // "Προγράμματα Γλώσσας (*.glo)"

// Base names a document may not take (case ignored): the compiler's own
// files would be overwritten by the build's work files.
inline constexpr std::array<const char*, 8> ReservedFileNames = {
    "PPC386", "MATH", "OBJPAS", "SYSCONST", "SYSINITPAS", "SYSTEM", "SYSUTILS", "WINDOWS",
};

// The text after the path's last folder separator.
QString FileNamePart(const QString& path);

// A file name without the four characters that begin at its first "."
// ("name.glo" gives "name"; a name without "." stays whole).
QString SaveAsBaseName(const QString& fileName);

// Why Save As refuses `path`, or an empty string when the name may be used.
QString RefusedSaveName(const QString& path);

struct DocumentRead {
    bool ok = false;
    QString text;   // the pane's text, lines separated by CR LF
    QString error;  // when !ok: the message to show
};

// Reads a whole file as Windows-1253 text.
DocumentRead ReadDocument(const QString& path);

struct DocumentWrite {
    enum class Outcome {
        Saved,
        Unstorable,  // a character Windows-1253 cannot hold; nothing written
        Failed,      // the system refused; the old file is untouched
    };
    Outcome outcome = Outcome::Saved;
    QString message;  // for Unstorable and Failed
};

// Writes `text` (lines separated by CR LF) as Windows-1253, byte for byte,
// through a temporary file that replaces the old one only when complete.
DocumentWrite WriteDocument(const QString& path, const QString& text);

// "My Programs" beside the executable when that folder can be written and
// is not an installed program's (InstallLayout.h), otherwise in the user's
// documents ("Vireska/My Programs"); created if missing.
QString MyProgramsFolder(const QString& executableFolder);

}  // namespace vireska
