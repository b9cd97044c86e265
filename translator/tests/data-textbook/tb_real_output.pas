program pragmatikoi;
{$B+,R+,Q+,S+}
function glossa_rpower(b, e: double): double;
var
  r: double;
  n: int64;
begin
  r := 1;
  if (e = int(e)) and (abs(e) < 1e18) then begin
    n := trunc(abs(e));
    while n > 0 do begin
      if odd(n) then r := r * b;
      n := n div 2;
      if n > 0 then b := b * b;
    end;
    if e < 0 then begin
      if r = 0 then RunError(200);
      r := 1 / r;
    end;
  end
  else if b > 0 then begin
    r := exp(e * ln(b));
  end
  else if (b = 0) and (e > 0) then begin
    r := 0;
  end
  else begin
    RunError(207);
  end;
  glossa_rpower := r;
end;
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
  r: double;
begin
  r := 100 / 3;
  writeln(glossa_real(r), ' ', glossa_real(-r), ' ', glossa_real(0.1 + 0.2), ' ', glossa_real(1000.0), ' ', glossa_real(0.00001234), ' ', glossa_real(123456789012.5));
  r := glossa_rpower(10.0, 20);
  writeln(glossa_real(r), ' ', glossa_real(1 / r), ' ', glossa_real(0 - 0.0), ' ', glossa_real(2.0 * 0.5));
end.
