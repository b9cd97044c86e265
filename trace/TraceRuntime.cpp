// The run-time unit of a traced program: it records the steps of the run
// into a buffered record file, catches what the program writes (Output
// goes through a text driver of its own, so the program's writeln needs no
// change), feeds ΔΙΑΒΑΣΕ from the given input and ends the run at the step
// limit, the time limit, the end of the input or a run-time error, always
// with an end record.
#include "TraceProgram.h"

namespace vireska {

// The unit's whole Pascal text, returned as one raw string. Its initialization runs start: the
// record file is paramstr(1) and is rewritten; the input file is paramstr(2) and is read whole
// into memory; the step limit is paramstr(3), falling back to 10000 when it is not a number or is
// below 1; the seconds are paramstr(4). start also installs noteError ahead of the earlier error
// handler and swaps the Output and Input drivers. The finalization writes R with the error number,
// or the exit code when no error was noted, before the end record. finish writes an end record
// only once, guarded by ended.
std::string TraceUnitSource() {
    // startStep counts a row only when the step before it was filled, meaning it gave a value, a
    // condition, output or a call. Steps that record nothing never use up the limit. With a limit
    // of 3, the start of the step after the third filled one writes Es and halts. The time check
    // runs only on Unix, every 1024 steps. Records go through a 64 KiB buffer. A real is written
    // as the int64 sharing its bits, through absolute. vireska_enter saves the current line at
    // each depth, so that a return opens a step on the caller's line again.
    return R"PAS(
{ Records a traced run of a translated program: the lines it runs, the
  values it gives its variables, the conditions it tests and what it writes.
  Arguments: the record file, the input file, the step limit, the seconds. }
unit vireskatrace;
{$mode fpc}{$h-}
interface

procedure vireska_line(n: longint);
function vireska_cond(n: longint; c: boolean): boolean;
procedure vireska_test(n: longint; c: boolean);
procedure vireska_int(v: longint; x: int64);
procedure vireska_real(v: longint; x: double);
procedure vireska_text(v: longint; const x: shortstring);
procedure vireska_bool(v: longint; x: boolean);
procedure vireska_inte(v, i, j: longint; x: int64);
procedure vireska_reale(v, i, j: longint; x: double);
procedure vireska_texte(v, i, j: longint; const x: shortstring);
procedure vireska_boole(v, i, j: longint; x: boolean);
procedure vireska_enter(n: longint; const name: shortstring);
procedure vireska_leave(n: longint);
procedure vireska_returnint(n: longint; x: int64);
procedure vireska_returnreal(n: longint; x: double);
procedure vireska_returntext(n: longint; const x: shortstring);
procedure vireska_returnbool(n: longint; x: boolean);

implementation

{$ifdef unix}
uses baseunix;
{$endif}

const
  BufferSize = 65536;

var
  records: file;
  buffer: array[0..BufferSize - 1] of char;
  used: longint = 0;
  open: boolean = false;
  ended: boolean = false;
  given: array of char;
  inputLength: longint = 0;
  inputAt: longint = 0;
  stepLimit: int64 = 10000;
  rows: int64 = 0;
  stepFilled: boolean = false;
  steps: longint = 0;
  deadline: int64 = 0;
  currentLine: longint = 0;
  callerLines: array of longint;
  depth: longint = 0;
  lastError: longint = 0;
  earlierErrorProc: TErrorProc = nil;

procedure flushRecords;
begin
  if open and (used > 0) then BlockWrite(records, buffer, used);
  used := 0;
end;

procedure putBytes(p: pchar; n: longint);
begin
  while n > 0 do begin
    if used = BufferSize then flushRecords;
    buffer[used] := p^;
    inc(used);
    inc(p);
    dec(n);
  end;
end;

procedure put(const s: shortstring);
begin
  if used + length(s) > BufferSize then flushRecords;
  move(s[1], buffer[used], length(s));
  inc(used, length(s));
end;

procedure putNumber(x: int64);
var s: shortstring;
begin
  str(x, s);
  put(s);
end;

procedure putText(p: pchar; n: longint);
begin
  putNumber(n);
  put(':');
  putBytes(p, n);
end;

procedure finish(const kind: shortstring);
begin
  if ended then exit;
  ended := true;
  put('E' + kind + #10);
  flushRecords;
end;

procedure stop(const kind: shortstring);
begin
  finish(kind);
  halt(0);
end;

procedure startStep(n: longint);
begin
  if stepFilled then begin
    inc(rows);
    stepFilled := false;
    if rows >= stepLimit then stop('s');
  end;
  inc(steps);
{$ifdef unix}
  if (steps and 1023 = 0) and (deadline > 0) and (fptime > deadline) then stop('t');
{$endif}
  put('L');
  putNumber(n);
  put(#10);
  currentLine := n;
end;

procedure vireska_line(n: longint);
begin
  startStep(n);
end;

function vireska_cond(n: longint; c: boolean): boolean;
begin
  startStep(n);
  if c then put('C1'#10) else put('C0'#10);
  stepFilled := true;
  vireska_cond := c;
end;

procedure vireska_test(n: longint; c: boolean);
begin
  vireska_cond(n, c);
end;

procedure startValue(v, i, j: longint);
begin
  put('V');
  putNumber(v);
  put(' ');
  putNumber(i);
  put(' ');
  putNumber(j);
  put(' ');
  stepFilled := true;
end;

procedure vireska_inte(v, i, j: longint; x: int64);
begin
  startValue(v, i, j);
  putNumber(x);
  put(#10);
end;

procedure vireska_reale(v, i, j: longint; x: double);
var bits: int64 absolute x;
begin
  startValue(v, i, j);
  putNumber(bits);
  put(#10);
end;

procedure vireska_texte(v, i, j: longint; const x: shortstring);
begin
  startValue(v, i, j);
  putText(@x[1], length(x));
  put(#10);
end;

procedure vireska_boole(v, i, j: longint; x: boolean);
begin
  startValue(v, i, j);
  if x then put('1'#10) else put('0'#10);
end;

procedure vireska_int(v: longint; x: int64);
begin
  vireska_inte(v, 0, 0, x);
end;

procedure vireska_real(v: longint; x: double);
begin
  vireska_reale(v, 0, 0, x);
end;

procedure vireska_text(v: longint; const x: shortstring);
begin
  vireska_texte(v, 0, 0, x);
end;

procedure vireska_bool(v: longint; x: boolean);
begin
  vireska_boole(v, 0, 0, x);
end;

{ A call enters a subprogram (its line and name) and leaves it (the line
  of its end). }
procedure vireska_enter(n: longint; const name: shortstring);
begin
  if depth >= length(callerLines) then setlength(callerLines, 2 * depth + 16);
  callerLines[depth] := currentLine;
  inc(depth);
  startStep(n);
  put('P');
  putNumber(n);
  put(' ');
  putText(@name[1], length(name));
  put(#10);
  stepFilled := true;
end;

procedure resume;
begin
  { the caller's statement goes on: what it gives belongs to its line }
  if depth > 0 then begin
    dec(depth);
    startStep(callerLines[depth]);
  end;
end;

{ A function's return, with the value it gives: Q<kind> <value> as the
  values of V records, the kind i, r, t or b. }
procedure vireska_returnint(n: longint; x: int64);
begin
  startStep(n);
  put('Qi ');
  putNumber(x);
  put(#10);
  stepFilled := true;
  resume;
end;

procedure vireska_returnreal(n: longint; x: double);
var bits: int64 absolute x;
begin
  startStep(n);
  put('Qr ');
  putNumber(bits);
  put(#10);
  stepFilled := true;
  resume;
end;

procedure vireska_returntext(n: longint; const x: shortstring);
begin
  startStep(n);
  put('Qt ');
  putText(@x[1], length(x));
  put(#10);
  stepFilled := true;
  resume;
end;

procedure vireska_returnbool(n: longint; x: boolean);
begin
  startStep(n);
  if x then put('Qb 1'#10) else put('Qb 0'#10);
  stepFilled := true;
  resume;
end;

procedure vireska_leave(n: longint);
begin
  startStep(n);
  put('Q'#10);
  stepFilled := true;
  { the caller's statement goes on: what it gives belongs to its line }
  if depth > 0 then begin
    dec(depth);
    startStep(callerLines[depth]);
  end;
end;

{ Output: whatever the program writes becomes an output record of the
  step that wrote it. }
procedure outputWrite(var t: TextRec);
begin
  if (t.bufpos > 0) and not ended then begin
    put('O');
    putText(pchar(t.bufptr), t.bufpos);
    put(#10);
    stepFilled := true;
  end;
  t.bufpos := 0;
end;

procedure outputClose(var t: TextRec);
begin
  outputWrite(t);
end;

{ Input: the given values; a read past their end ends the run. }
procedure inputRead(var t: TextRec);
var n: longint;
begin
  t.bufpos := 0;
  t.bufend := 0;
  n := inputLength - inputAt;
  if n <= 0 then stop('i');
  if n > t.bufsize then n := t.bufsize;
  move(given[inputAt], t.bufptr^[0], n);
  inc(inputAt, n);
  t.bufend := n;
end;

procedure inputClose(var t: TextRec);
begin
end;

{ A run-time error, also where the program turns it into an exception
  (with the sysutils unit): its number for the end record. }
procedure noteError(errno: longint; address: codepointer; frame: pointer);
begin
  lastError := errno;
  if assigned(earlierErrorProc) then earlierErrorProc(errno, address, frame);
end;

procedure readInput(const path: shortstring);
var f: file; got: longint;
begin
  if path = '' then exit;
  assign(f, path);
  {$i-} reset(f, 1); {$i+}
  if ioresult <> 0 then exit;
  inputLength := filesize(f);
  setlength(given, inputLength + 1);
  blockread(f, given[0], inputLength, got);
  inputLength := got;
  close(f);
end;

procedure start;
var code: word; seconds: int64;
begin
  assign(records, paramstr(1));
  {$i-} rewrite(records, 1); {$i+}
  open := ioresult = 0;
  readInput(paramstr(2));
  val(paramstr(3), stepLimit, code);
  if (code <> 0) or (stepLimit < 1) then stepLimit := 10000;
  val(paramstr(4), seconds, code);
{$ifdef unix}
  if (code = 0) and (seconds > 0) then deadline := fptime + seconds;
{$endif}
  earlierErrorProc := errorproc;
  errorproc := @noteError;
  flush(output);
  TextRec(output).inoutfunc := @outputWrite;
  TextRec(output).flushfunc := @outputWrite;
  TextRec(output).closefunc := @outputClose;
  TextRec(input).inoutfunc := @inputRead;
  TextRec(input).closefunc := @inputClose;
  TextRec(input).bufpos := 0;
  TextRec(input).bufend := 0;
end;

initialization
  start;
finalization
  if (erroraddr <> nil) or (exitcode <> 0) then begin
    put('R');
    if lastError <> 0 then putNumber(lastError) else putNumber(exitcode);
    put(#10);
    finish('r');
  end else
    finish('0');
  if open then close(records);
  open := false;
end.
)PAS";
}

}  // namespace vireska
