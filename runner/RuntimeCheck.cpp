/*
 * Generates, writes and later reads back the run-time check that translated programs are compiled
 * with. WriteRuntimeCheck writes a fixed Pascal unit, plus an include table built from the
 * SourceMap. The table holds the program's file name, the report path, the Pascal-to-ΓΛΩΣΣΑ line
 * map, each ΓΛΩΣΣΑ line's text with its array and function hints, and a Sentence function
 * generated from kSentences. RuntimeCheckArguments makes the compiler add the unit, so the
 * program's own text never names it. On a fault the unit writes a line number, a sentence and
 * details to the report file, which ReadRuntimeReport and RuntimeReportPaneLines turn into window
 * lines.
 */
#include "RuntimeCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace vireska {

using namespace Qt::StringLiterals;

namespace {

// The unit: ASCII only; every text it prints comes from its table
// (vireskacheck.inc), which the build writes in the console's code page.
// It installs its handlers after those of sysutils, so that a run-time error
// reaches it directly and an exception that nobody handles does too.
const char* const kUnitSource = R"pas(unit vireskacheck;
{$mode objfpc}{$H+}{$I-}{$warnings off}{$hints off}{$notes off}
interface
implementation
uses sysutils, lnfodwrf;

{$I vireskacheck.inc}

var
  Reporting: boolean = false;

function InProgram(const source: shortstring): boolean;
begin
  Result := CompareText(ExtractFileName(source), ProgramSource) = 0;
end;

{ The Pascal line of an address inside the program's own file, or 0. A
  return address is taken one byte back, inside the call it returns from. }
function LineAt(addr: CodePointer; back: PtrUInt): longint;
var
  func, source: shortstring;
  line: longint;
begin
  Result := 0;
  if addr = nil then exit;
  func := ''; source := ''; line := 0;
  if GetLineInfo(PtrUInt(addr) - back, func, source, line) and (line > 0) and InProgram(source) then
    Result := line;
end;

{ The first line of the program's own file on the way from the fault to
  the main program: a fault inside the run-time library (sqrt, ln, the heap)
  is reported at the program line that called it. }
function PascalLine(addr: CodePointer; frame: Pointer; frames: PCodePointer; count: longint): longint;
var
  i: longint;
begin
  Result := LineAt(addr, 0);
  if Result > 0 then exit;
  if frames <> nil then begin
    for i := 0 to count - 1 do begin
      Result := LineAt(frames[i], 1);
      if Result > 0 then exit;
    end;
    exit;
  end;
  i := 0;
  while (frame <> nil) and (i < 256) do begin
    Result := LineAt(get_caller_addr(frame), 1);
    if Result > 0 then exit;
    frame := get_caller_frame(frame);
    inc(i);
  end;
end;

{ The last resort when the frames lead nowhere (the heap manager keeps no
  frame chain): the nearest return address into the program on the stack. }
function LineOnStack: longint;
var
  here: PCodePointer;
  i: longint;
begin
  Result := 0;
  here := PCodePointer(get_frame);
  for i := 0 to 8191 do begin
    if PtrUInt(@here[i]) >= PtrUInt(StackTop) then exit;
    Result := LineAt(here[i], 1);
    if Result > 0 then exit;
  end;
end;

{ The line of input that the last read stopped in: what the pupil typed. }
function TypedLine: string;
var
  buffer: PChar;
  first, last, position, stop: longint;
begin
  Result := '';
  buffer := PChar(TextRec(Input).BufPtr);
  stop := TextRec(Input).BufEnd;
  position := TextRec(Input).BufPos;
  if (buffer = nil) or (stop <= 0) then exit;
  if position > stop then position := stop;
  first := position;
  while (first > 0) and (buffer[first - 1] <> #10) do dec(first);
  last := first;
  while (last < stop) and (buffer[last] <> #10) and (buffer[last] <> #13) do inc(last);
  SetString(Result, buffer + first, last - first);
end;

procedure WriteReport(glossa: longint; const what: string; const details: array of string);
var
  report: Text;
  i: longint;
begin
  if ReportFile = '' then exit;
  Assign(report, ReportFile + '.part');
  Rewrite(report);
  if IOResult <> 0 then exit;
  writeln(report, glossa);
  writeln(report, what);
  for i := 0 to High(details) do writeln(report, details[i]);
  Close(report);
  if IOResult = 0 then RenameFile(ReportFile + '.part', ReportFile);
end;

procedure Report(code, pascalLine: longint; stop: boolean);
var
  glossa, count, i: longint;
  what, arrays, functions, typed: string;
  details: array[0..3] of string;
begin
  if Reporting then begin
    if stop then Halt(code);
    exit;
  end;
  Reporting := true;
  Flush(Output);
  InOutRes := 0;
  glossa := 0;
  if (pascalLine >= 1) and (pascalLine <= LineCount) then glossa := GlossaLineOf[pascalLine];
  if (glossa < 1) or (glossa > TextCount) then glossa := 0;
  arrays := ''; functions := '';
  if glossa > 0 then begin
    arrays := ArrayHint[glossa];
    functions := FunctionHint[glossa];
  end;
  what := Sentence(code, arrays <> '');
  count := 0;
  if glossa > 0 then begin
    details[count] := IntToStr(glossa) + ' | ' + GlossaText[glossa];
    inc(count);
  end;
  if (code = 201) and (arrays <> '') then begin
    details[count] := arrays; inc(count);
  end;
  if ((code = 207) or (code = 208)) and (functions <> '') then begin
    details[count] := functions; inc(count);
  end;
  if code = 106 then begin
    typed := TypedLine;
    if typed <> '' then begin
      details[count] := TypedBefore + typed + TypedAfter; inc(count);
    end;
  end;
  writeln(StdErr);
  if glossa > 0 then
    writeln(StdErr, HeadingAtLine, glossa, ': ', what)
  else
    writeln(StdErr, HeadingNoLine, what);
  for i := 0 to count - 1 do writeln(StdErr, '    ', details[i]);
  Flush(StdErr);
  InOutRes := 0;
  WriteReport(glossa, what, Slice(details, count));
  InOutRes := 0;
  if stop then Halt(code);
end;

{ A fault deep in the run-time library (the heap) may come without the
  frame it happened in: the way from here leads back to the program too. }
procedure CheckError(code: longint; address: CodePointer; frame: Pointer);
var
  line: longint;
begin
  line := PascalLine(address, frame, nil, 0);
  if line = 0 then line := PascalLine(nil, get_frame, nil, 0);
  if line = 0 then line := LineOnStack;
  Report(code, line, true);
end;

function CodeOf(error: TObject): longint;
begin
  if error is EDivByZero then Result := 200
  else if error is ERangeError then Result := 201
  else if error is EIntOverflow then Result := 215
  else if error is EZeroDivide then Result := 208
  else if error is EInvalidOp then Result := 207
  else if error is EOverflow then Result := 205
  else if error is EUnderflow then Result := 206
  else if error is EMathError then Result := 207
  else if error is EStackOverflow then Result := 202
  else if error is EOutOfMemory then Result := 203
  else if error is EAccessViolation then Result := 216
  else if error is EInOutError then Result := EInOutError(error).ErrorCode
  else if error is EConvertError then Result := 106
  else Result := 217;
end;

procedure CheckException(error: TObject; address: CodePointer; count: longint; frames: PCodePointer);
begin
  Report(CodeOf(error), PascalLine(address, nil, frames, count), true);
end;

{ RunError (the textbook level's check of a loop step of 0) halts without
  calling ErrorProc: the error is still pending when the exit procedures run,
  before the run-time library would print it in English. }
procedure CheckPendingError;
begin
  if (ErrorAddr = nil) or Reporting then exit;
  Report(ErrorCode, PascalLine(ErrorAddr, nil, nil, 0), false);
  ErrorAddr := nil;
end;

initialization
  ErrorProc := @CheckError;
  ExceptProc := @CheckException;
  AddExitProc(@CheckPendingError);
end.
)pas";

// The sentences by code; `onArray` replaces `sentence` on a line that works
// with an array.
struct Sentence {
    // A Free Pascal run-time error number, looked up both by the generated Pascal Sentence
    // function and by RuntimeErrorSentence.
    int code;
    const char16_t* sentence;
    // Only code 201 has an `onArray` sentence. For every other entry it stays null and `sentence`
    // is used.
    const char16_t* onArray = nullptr;
};
// Each code appears once. The generated Pascal case statement cannot have two equal labels, and
// RuntimeErrorSentence stops at the first match.
constexpr Sentence kSentences[] = {
    {200, u"διαίρεση με το μηδέν (ο διαιρέτης μιας DIV ή MOD είναι 0)"},
    {201, u"μια ΑΚΕΡΑΙΑ τιμή βγήκε έξω από τα όρια που επιτρέπονται (από -2147483648 έως 2147483647)",
     u"ένας δείκτης βγήκε έξω από τα όρια του πίνακα"},
    {202, u"η στοίβα γέμισε: πάρα πολλές κλήσεις υποπρογραμμάτων η μία μέσα στην άλλη "
          u"(μήπως ένα υποπρόγραμμα καλεί τον εαυτό του χωρίς τέλος;)"},
    {203, u"η μνήμη δεν έφτασε για το πρόγραμμα"},
    {205, u"ο αριθμός έγινε πολύ μεγάλος για ΠΡΑΓΜΑΤΙΚΗ τιμή"},
    {206, u"ο αριθμός έγινε πολύ κοντά στο 0 για ΠΡΑΓΜΑΤΙΚΗ τιμή"},
    {207, u"μη επιτρεπτή πράξη με πραγματικούς αριθμούς (για παράδειγμα Τ_Ρ αρνητικού αριθμού)"},
    {208, u"διαίρεση με το μηδέν (ο διαιρέτης μιας / είναι 0, ή ΛΟΓ του 0)"},
    {215, u"ο αριθμός ξεπέρασε το μεγαλύτερο που χωράει μια ΑΚΕΡΑΙΑ τιμή"},
    {216, u"το πρόγραμμα προσπάθησε να χρησιμοποιήσει μνήμη που δεν του ανήκει"},
    {250, u"το βήμα της ΓΙΑ είναι μηδέν, οπότε η επανάληψη δεν θα τελείωνε ποτέ"},
    {106, u"δόθηκε κάτι που δεν είναι αριθμός του σωστού είδους εκεί που η ΔΙΑΒΑΣΕ περίμενε αριθμό"},
    {100, u"η ΔΙΑΒΑΣΕ δεν βρήκε άλλη τιμή να διαβάσει"},
    {101, u"η έξοδος του προγράμματος δεν μπόρεσε να γραφτεί (ο δίσκος είναι γεμάτος;)"},
};

// The sentence is left open at "(κωδικός ": both users append the number and the closing
// parenthesis, so code 204 ends in "(κωδικός 204)".
QString GenericSentence() { return u"το πρόγραμμα σταμάτησε με σφάλμα εκτέλεσης (κωδικός "_s; }

// A Pascal string literal of `text`: quotes doubled, control characters as #n.
QString PascalLiteral(const QString& text) {
    // For the text it's plus a newline, the result is 'it''s'#10''. Characters at 0x20 and above,
    // Greek included, pass through unchanged and are encoded later in the console's code page.
    QString literal = QStringLiteral("'");
    for (const QChar c : text) {
        if (c.unicode() < 0x20) literal += QStringLiteral("'#%1'").arg(c.unicode());
        else if (c == u'\'') literal += QStringLiteral("''");
        else literal += c;
    }
    return literal + u'\'';
}

// "ο πίνακας Π έχει θέσεις 1 έως 5" for every array that the line indexes.
QString ArrayHint(const QString& line, const SourceMap& map) {
    // Each array gets one hint per line that indexes it; the hints are joined below.
    QStringList hints;
    QList<const SourceMap::Variable*> seen;
    for (const SourceMap::Variable& variable : map.variables) {
        if (variable.dimensions.isEmpty() || seen.contains(&variable)) continue;
        // The lookbehind keeps an array named Π from matching inside a longer name ending in Π.
        // Unicode properties make Greek letters count as word characters and let the
        // case-insensitive match fold Greek case. The trailing \s*\[ means a line that only names
        // the array, without indexing it, gets no hint.
        const QRegularExpression indexed(u"(?<![\\w])"_s + QRegularExpression::escape(variable.glossaName) +
                                             u"\\s*\\["_s,
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::UseUnicodePropertiesOption);
        if (!indexed.match(line).hasMatch()) continue;
        seen << &variable;
        QStringList ranges;
        // Dimensions {5} give "έχει θέσεις 1 έως 5". Dimensions {2,3} give "έχει δείκτες 1 έως 2,
        // 1 έως 3".
        for (int size : variable.dimensions) ranges << u"1 έως "_s + QString::number(size);
        hints << u"ο πίνακας "_s + variable.glossaName +
                     (ranges.size() == 1 ? u" έχει θέσεις "_s + ranges.first()
                                         : u" έχει δείκτες "_s + ranges.join(u", "_s));
    }
    // Sorting makes the joined text independent of the order in which map.variables is iterated.
    hints.sort();
    return hints.join(u"· "_s);
}

// What the built-in functions of the line accept.
QString FunctionHint(const QString& line) {
    QStringList hints;
    // These are plain substring tests on the line's text, so a match needs no word boundary.
    if (line.contains(u"Τ_Ρ"_s)) hints << u"η Τ_Ρ θέλει αριθμό μεγαλύτερο ή ίσο του 0"_s;
    if (line.contains(u"ΛΟΓ"_s)) hints << u"ο ΛΟΓ θέλει αριθμό μεγαλύτερο του 0"_s;
    return hints.join(u"· "_s);
}

// Emits a typed constant array [1..n]. An empty list gets one '' element, so the bounds are never
// 1..0.
QString StringArray(const QString& name, const QStringList& items) {
    QStringList literals;
    for (const QString& item : items) literals << PascalLiteral(item);
    if (literals.isEmpty()) literals << QStringLiteral("''");
    // For name GlossaText and items Α, Β this gives "  GlossaText: array[1..2] of string = ("
    // followed by 'Α', and 'Β'); on indented lines.
    return QStringLiteral("  %1: array[1..%2] of string = (\n    %3);\n")
        .arg(name).arg(literals.size()).arg(literals.join(QStringLiteral(",\n    ")));
}

// The table: the program's file, the report file, the line map, the ΓΛΩΣΣΑ
// lines with their hints, the headings and the sentences.
QString IncludeText(const QString& pascalFile, const QString& reportFile, const SourceMap& map) {
    // Every constant and function emitted here is referred to by name in kUnitSource. Renaming one
    // on either side stops the unit from compiling.
    QString text = u"const\n"_s;
    // Only the file name is stored. The unit's InProgram compares it, ignoring case, with the file
    // name of each line-info source.
    text += u"  ProgramSource = "_s + PascalLiteral(QFileInfo(pascalFile).fileName()) + u";\n"_s;
    // An empty `reportFile` becomes '', and the unit's WriteReport then writes nothing.
    text += u"  ReportFile = "_s + PascalLiteral(reportFile) + u";\n"_s;
    text += u"  HeadingAtLine = "_s + PascalLiteral(u"Σφάλμα εκτέλεσης στη γραμμή "_s) + u";\n"_s;
    text += u"  HeadingNoLine = "_s + PascalLiteral(u"Σφάλμα εκτέλεσης: "_s) + u";\n"_s;
    text += u"  TypedBefore = "_s + PascalLiteral(u"δόθηκε: «"_s) + u";\n"_s;
    text += u"  TypedAfter = "_s + PascalLiteral(u"»"_s) + u";\n"_s;

    QStringList lines;
    // GlossaLineOf[k] is the ΓΛΩΣΣΑ line of Pascal line k. For example, codeLineSource {0,3,3}
    // gives LineCount = 3 and (0,3,3). A 0 marks a Pascal line with no ΓΛΩΣΣΑ source. An empty map
    // gets a single 0, for the same reason StringArray adds a placeholder.
    for (int source : map.codeLineSource) lines << QString::number(source);
    if (lines.isEmpty()) lines << QStringLiteral("0");
    text += QStringLiteral("  LineCount = %1;\n  GlossaLineOf: array[1..%1] of longint = (%2);\n")
                .arg(lines.size()).arg(lines.join(u','));

    QStringList texts, arrays, functions;
    // The three string arrays are indexed by ΓΛΩΣΣΑ line number, the values stored in
    // GlossaLineOf. The hints are worked out here once, at build time, so the program only looks
    // them up.
    for (int line = 1; line <= map.sourceLines.size(); ++line) {
        const QString glossa = map.GlossaText(line);
        texts << glossa;
        arrays << ArrayHint(glossa, map);
        functions << FunctionHint(glossa);
    }
    // The minimum of 1 matches the placeholder element that StringArray adds for an empty list.
    text += QStringLiteral("  TextCount = %1;\n").arg(std::max<qsizetype>(1, texts.size()));
    text += StringArray(u"GlossaText"_s, texts) + StringArray(u"ArrayHint"_s, arrays) +
            StringArray(u"FunctionHint"_s, functions);

    // Each case arm is either a single assignment or "if onArray then Result := … else Result :=
    // …". For code 201 that is "201: if onArray then Result := '…' else Result := '…';".
    text += u"\nfunction Sentence(code: longint; onArray: boolean): string;\nbegin\n  case code of\n"_s;
    for (const Sentence& sentence : kSentences) {
        text += QStringLiteral("    %1: ").arg(sentence.code);
        if (sentence.onArray)
            text += u"if onArray then Result := "_s + PascalLiteral(QString::fromUtf16(sentence.onArray)) +
                    u" else "_s;
        text += u"Result := "_s + PascalLiteral(QString::fromUtf16(sentence.sentence)) + u";\n"_s;
    }
    // An unknown code builds its text at run time: the generic sentence, then IntToStr(code), then
    // ')'.
    text += u"  else Result := "_s + PascalLiteral(GenericSentence()) + u" + IntToStr(code) + ')';\n"_s;
    text += u"  end;\nend;\n"_s;
    return text;
}

// The text is split with PaneLines and encoded by PascalFileBytes in `codePage`, so the table's
// Greek literals reach the console in the same code page as the program's own output. With direct
// writing off, the target is replaced only through commit.
bool WriteText(const QString& path, const QString& text, ConsoleCodePage codePage, QString& problem) {
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    const QByteArray bytes = PascalFileBytes(PaneLines(text), codePage);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    problem = QStringLiteral("Cannot create file \"%1\". %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return false;
}

}  // namespace

QString RuntimeCheckUnitName() {
    // This name must match the "unit vireskacheck" heading in kUnitSource, since the compiler
    // looks for the unit's file by it.
    return QStringLiteral("vireskacheck");
}

QStringList RuntimeCheckFiles(const QString& folder) {
    const QDir dir(folder);
    QStringList files;
    // WriteRuntimeCheck relies on this order: files[0] is the unit's source and files[1] its
    // table. The .ppu and .o are compiler output and are listed only so they can be removed.
    for (const char* extension : {".pas", ".inc", ".ppu", ".o"})
        files << dir.absoluteFilePath(RuntimeCheckUnitName() + QLatin1String(extension));
    return files;
}

QString WriteRuntimeCheck(const QString& folder, const QString& pascalFile, const QString& reportFile,
                          const SourceMap& map, ConsoleCodePage codePage) {
    const QStringList files = RuntimeCheckFiles(folder);
    QString problem;
    // The unit is written first, then the table. The first failure returns its message and writes
    // nothing further.
    if (!WriteText(files[0], QString::fromUtf8(kUnitSource), codePage, problem)) return problem;
    if (!WriteText(files[1], IncludeText(pascalFile, reportFile, map), codePage, problem)) return problem;
    return {};
}

QStringList RuntimeCheckArguments(const QString& folder) {
    // -Fa makes the compiler load the unit into the program without a uses clause in the Pascal
    // text. -Fu adds `folder` to the unit search path, where the unit's .pas and .inc lie.
    return {QStringLiteral("-Fa") + RuntimeCheckUnitName(), QStringLiteral("-Fu") + folder};
}

// This is a linear search of the same table the generated Sentence function uses. `onArrayLine`
// changes the result only for code 201. An unknown code such as 204 gives the generic sentence
// followed by "204)".
QString RuntimeErrorSentence(int code, bool onArrayLine) {
    for (const Sentence& sentence : kSentences) {
        if (sentence.code != code) continue;
        return QString::fromUtf16(onArrayLine && sentence.onArray ? sentence.onArray : sentence.sentence);
    }
    return GenericSentence() + QString::number(code) + u')';
}

std::optional<RuntimeReport> ReadRuntimeReport(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // At most 1 MiB is read. It is decoded in the platform console code page, the page
    // CompileProgram passes to WriteRuntimeCheck for the table.
    QStringList lines = PaneLines(CompilerOutputText(file.read(1 << 20), PlatformConsoleCodePage()));
    // The unit's WriteReport puts the ΓΛΩΣΣΑ line number first, the sentence second and the
    // details after, and renames the file into place only after closing it. Fewer than two lines,
    // or a first line that is not a number, gives nothing.
    if (lines.size() < 2) return std::nullopt;
    RuntimeReport report;
    bool ok = false;
    // 0 is a valid value here: the unit writes it when the fault lies on no known ΓΛΩΣΣΑ line.
    report.glossaLine = lines.takeFirst().trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    report.sentence = lines.takeFirst();
    report.details = lines;
    return report;
}

QStringList RuntimeReportPaneLines(const RuntimeReport& report, const QString& documentName) {
    QString heading = documentName;
    if (report.glossaLine > 0) heading += u'(' + QString::number(report.glossaLine) + u')';
    QStringList lines{heading + u" Σφάλμα: κατά την εκτέλεση, "_s + report.sentence};
    // Details get the same four-space indent the unit uses on standard error.
    for (const QString& detail : report.details) lines << QStringLiteral("    ") + detail;
    return lines;
}

}  // namespace vireska
