program timi_sunartisis;
{$B+,R+,Q+,S+}
type
  array_int_4 = array[1..4] of int64;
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
