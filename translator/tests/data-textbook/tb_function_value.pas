program timi_sunartisis;
{$B+,R+,Q+,S+}
type
  array_int_4 = array[1..4] of int64;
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
function megisto(t: array_int_4): int64; forward;
function atroisma(n: int64): double; forward;
{ Η τιμή της συνάρτησης διαβάζεται μέσα της}
function megisto(t: array_int_4): int64;
var
  k: int64;
  glossa_result: int64;
begin
  glossa_result := t[1];
  k := 2;
  while k <= 4 do begin
    if t[k] > glossa_result then begin
      glossa_result := t[k];
    end;
    k := k + 1;
  end;
  megisto := glossa_result;
end;
function atroisma(n: int64): double;
var
  glossa_result: double;
begin
  glossa_result := 0;
  while n > 0 do begin
    glossa_result := glossa_result + 1 / n;
    n := n - 1;
  end;
  atroisma := glossa_result;
end;
var
  p: array_int_4;
  i: int64;
begin
  i := 1;
  while i <= 4 do begin
    p[i] := (i * 3) mod 4;
    i := i + 1;
  end;
  writeln(megisto(p), ' ', glossa_real(atroisma(4)));
end.
