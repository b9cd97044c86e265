program hwris_dilwseis;
{$B+,R+,Q+,S+}
function glossa_power(b, e: int64): int64;
var
  r: int64;
begin
  r := 1;
  if e < 0 then begin
    if b = 0 then RunError(200);
    if (b <> 1) and (b <> -1) then r := 0;
    if (b = -1) and odd(e) then r := -1;
  end;
  while e > 0 do begin
    r := r * b;
    e := e - 1;
  end;
  glossa_power := r;
end;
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
begin
  writeln('Καλημέρα', ' ', glossa_real(7 / 2), ' ', glossa_power(2, 10), ' ', glossa_real(glossa_rpower(2, -1)), ' ', glossa_real(glossa_rpower(2.5, 2)));
end.
