program dilwseis;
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
