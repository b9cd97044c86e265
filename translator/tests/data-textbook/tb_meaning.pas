program simasia;
{$B+,R+,Q+,S+}
function glossa_sin(x: double): double;
begin
  glossa_sin := sin(x * pi / 180);
end;
function glossa_cos(x: double): double;
begin
  glossa_cos := cos(x * pi / 180);
end;
function glossa_tan(x: double): double;
begin
  glossa_tan := sin(x * pi / 180) / cos(x * pi / 180);
end;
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
function glossa_logical(b: boolean): string;
begin
  if b then begin
    glossa_logical := 'ΑΛΗΘΗΣ';
  end
  else begin
    glossa_logical := 'ΨΕΥΔΗΣ';
  end;
end;
var
  i, k: int64;
  r: double;
  l: boolean;
  s: string;
begin
  i := glossa_power(2, 3);
  r := 1 / 3;
  writeln(i, ' ', glossa_real(r), ' ', glossa_real(19.6349375), ' ', glossa_real(4 / 2), ' ', glossa_real(glossa_sin(30)), ' ', glossa_real(glossa_cos(60)), ' ', glossa_real(glossa_tan(45)), ' ', glossa_real(ln(exp(1))));
  writeln(trunc(9.3), ' ', abs(-100), ' ', trunc(-2.5), ' ', glossa_real(sqrt(16)), ' ', 17 div 5, ' ', 17 mod 5);
  l := (i > 5) and (r < 1);
  writeln(glossa_logical(l), ' ', glossa_logical(not (l)));
  s := 'Β';
  writeln(glossa_logical(s < 'α'), ' ', glossa_logical('ΑΒΓ' < 'ΑΒΔ'));
  k := 0;
  if (k <> 0) and (10 div 2 > 1) then begin
    writeln('όχι');
  end;
  writeln(1000000 * 1000000);
end.
