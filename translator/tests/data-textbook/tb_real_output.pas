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
      b := b * b;
      n := n div 2;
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
  r: double;
begin
  r := 100 / 3;
  writeln(glossa_real(r), ' ', glossa_real(-r), ' ', glossa_real(0.1 + 0.2), ' ', glossa_real(1000.0), ' ', glossa_real(0.00001234), ' ', glossa_real(123456789012.5));
  r := glossa_rpower(10.0, 20);
  writeln(glossa_real(r), ' ', glossa_real(1 / r), ' ', glossa_real(0 - 0.0), ' ', glossa_real(2.0 * 0.5));
end.
