program vimata;
{$B+,R+,Q+,S+}
function glossa_real(x: double): string;
var
  s: string;
  y: double;
  d: longint;
begin
  y := abs(x);
  d := 14;
  while y >= 10 do begin
    y := y / 10;
    d := d - 1;
  end;
  while (y < 1) and (y > 0) and (d < 340) do begin
    y := y * 10;
    d := d + 1;
  end;
  if d < 0 then begin
    d := 0;
  end;
  Str(x:0:d, s);
  if Pos('.', s) > 0 then begin
    while s[Length(s)] = '0' do begin
      Delete(s, Length(s), 1);
    end;
    if s[Length(s)] = '.' then begin
      Delete(s, Length(s), 1);
    end;
  end;
  if s = '-0' then begin
    s := '0';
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
