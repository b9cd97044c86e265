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
