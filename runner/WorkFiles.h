// The build's work files in "My Programs": the Pascal file, the program file
// and the object file, named after the document.
#pragma once

#include <QString>

namespace vireska {

// The name of a document never saved or opened, "Ανώνυμο": the translator's
// UnnamedDocument (Windows-1253 bytes, vireska/Translator.h) as Unicode.
QString UnnamedDocumentName();

// The document name that a build works with: a document never saved is
// built as "Ανώνυμο.glo", and keeps that name afterwards.
QString BuildDocumentName(const QString& documentName);

struct WorkFiles {
    QString Pascal;   // full paths
    QString Program;
    QString Object;
};

// Every ".glo" of the name (exact case) becomes ".pas", ".exe" and ".o"; a
// name without ".glo" gets them appended, so that no work file is ever the
// document itself. The characters that the compiler's linker cannot carry in
// a file name (double quote, backslash, control characters) become "_", and
// a name that the compiler would take for one of its run-time units ("math")
// takes a "_" after it ("math_.pas").
WorkFiles WorkFilesFor(const QString& documentName, const QString& workFolder);

// The object file that the compiler leaves beside the Pascal file: the
// Pascal file's name up to its last dot, then ".o".
QString CompilerObjectFile(const QString& pascalFile);

}  // namespace vireska
