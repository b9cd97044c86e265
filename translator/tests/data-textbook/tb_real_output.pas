program pragmatikoi;
uses math;
{$B+,R+,Q+}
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
  r := power(10.0, 20);
  writeln(glossa_real(r), ' ', glossa_real(1 / r), ' ', glossa_real(0 - 0.0), ' ', glossa_real(2.0 * 0.5));
end.
