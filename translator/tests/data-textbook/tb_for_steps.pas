program vimata;
{$B+,R+,Q+,S+}
function glossa_real(x: double): ansistring;
var
  e: shortstring;
  m, s: ansistring;
  p, k, code: longint;
begin
  Str(x:22, e);
  while e[1] = ' ' do begin
    Delete(e, 1, 1);
  end;
  p := Pos('E', e);
  if p = 0 then begin
    glossa_real := e;
    exit;
  end;
  Val(Copy(e, p + 1, Length(e) - p), k, code);
  s := '';
  if e[1] = '-' then begin
    s := '-';
    Delete(e, 1, 1);
    p := p - 1;
  end;
  m := Copy(e, 1, 1) + Copy(e, 3, p - 3);
  while (Length(m) > 1) and (m[Length(m)] = '0') do begin
    Delete(m, Length(m), 1);
  end;
  if m = '0' then begin
    s := '';
  end;
  if (m = '0') or (k + 1 >= Length(m)) then begin
    s := s + m + StringOfChar('0', k + 1 - Length(m));
  end
  else if k < 0 then begin
    s := s + '0.' + StringOfChar('0', -k - 1) + m;
  end
  else begin
    s := s + Copy(m, 1, k + 1) + '.' + Copy(m, k + 2, Length(m));
  end;
  glossa_real := s;
end;
var
  i, v: int64;
  h: double;
begin
  i := 1;
  while i <= 3 do begin
    write(i);
    i := i + 1;
  end;
  writeln('μετά:', ' ', i);
  i := 10;
  while i >= 1 do begin
    write(i);
    i := i - 3;
  end;
  writeln('μετά:', ' ', i);
  h := 0;
  while h <= 1 do begin
    write(glossa_real(h));
    h := h + 0.25;
  end;
  writeln;
  v := -2;
  i := 5;
  if (v) = 0 then RunError(250);
  while (((v) > 0) and (i <= 0)) or (((v) < 0) and (i >= 0)) do begin
    write(i);
    i := i + v;
  end;
  writeln;
  i := 1;
  while i <= 0 do begin
    writeln('ποτέ');
    i := i + 1;
  end;
  writeln(i);
end.
