program dilwseis;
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
const
  n = 3;
  m = n * 2;
  fpa = 24 / 100;
  minuma = 'Τέλος';
var
  a: array[1..n] of int64;
  v: array[1..n, 1..4] of int64;
  g: array[1..2, 1..2, 1..2] of int64;
  i, tilefwno: int64;
  timi: array[1..m] of double;
begin
  tilefwno := 2101234567;
  i := 1;
  while i <= n do begin
    a[i] := i * tilefwno;
    v[i, 4] := a[i] mod 1000;
    timi[i] := i * (1 + fpa);
    i := i + 1;
  end;
  g[1, 2, 2] := v[n, 4];
  writeln(a[n], ' ', g[1, 2, 2], ' ', glossa_real(timi[2]));
  writeln(minuma);
end.
