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
begin
  writeln('Καλημέρα', ' ', glossa_real(7 / 2), ' ', glossa_power(2, 10), ' ', glossa_real(glossa_rpower(2, -1)), ' ', glossa_real(glossa_rpower(2.5, 2)));
end.
