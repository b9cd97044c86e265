program upoprogrammata;
{$B+,R+,Q+,S+}
type
  array_int_5 = array[1..5] of int64;
function glossa_logical(b: boolean): string;
begin
  if b then begin
    glossa_logical := 'ΑΛΗΘΗΣ';
  end
  else begin
    glossa_logical := 'ΨΕΥΔΗΣ';
  end;
end;
procedure megisto(t: array_int_5; var meg: int64; var t_: int64); forward;
function paragontiko(n: int64): int64; forward;
function mkd(a: int64; v: int64): int64; forward;
procedure antimetatesi(var h: int64; var c: int64); forward;
function artios(n: int64): boolean; forward;
function perittos(n: int64): boolean; forward;
procedure tupwse; forward;
{ Ο μέγιστος του πίνακα και η θέση του}
procedure megisto(t: array_int_5; var meg: int64; var t_: int64);
const
  n = 5;
var
  i: int64;
begin
  meg := t[1];
  t_ := 1;
  i := 2;
  while i <= n do begin
    if t[i] > meg then begin
      meg := t[i];
      t_ := i;
    end;
    i := i + 1;
  end;
end;
function paragontiko(n: int64): int64;
begin
  if n <= 1 then begin
    paragontiko := 1;
  end
  else begin
    paragontiko := n * paragontiko(n - 1);
  end;
end;
function mkd(a: int64; v: int64): int64;
var
  u: int64;
begin
  while v <> 0 do begin
    u := a mod v;
    a := v;
    v := u;
  end;
  mkd := a;
end;
procedure antimetatesi(var h: int64; var c: int64);
var
  t: int64;
begin
  t := h;
  h := c;
  c := t;
end;
function artios(n: int64): boolean;
begin
  if n = 0 then begin
    artios := true;
  end
  else begin
    artios := perittos(n - 1);
  end;
end;
function perittos(n: int64): boolean;
begin
  if n = 0 then begin
    perittos := false;
  end
  else begin
    perittos := artios(n - 1);
  end;
end;
procedure tupwse;
begin
  writeln('τέλος');
end;
const
  n = 5;
var
  p: array_int_5;
  i, meg, tesi, a, v: int64;
  glossa_select1: int64;
  glossa_copy2: int64;
  glossa_copy3: int64;
begin
  i := 1;
  while i <= n do begin
    p[i] := (i * 7) mod 5;
    i := i + 1;
  end;
  megisto(p, meg, tesi);
  writeln(meg, ' ', tesi, ' ', paragontiko(5), ' ', mkd(84, 36));
  a := 1;
  v := 2;
  antimetatesi(a, v);
  glossa_copy2 := p[1]; glossa_copy3 := p[2]; antimetatesi(glossa_copy2, glossa_copy3); p[1] := glossa_copy2; p[2] := glossa_copy3;
  writeln(a, ' ', v, ' ', p[1], ' ', p[2], ' ', glossa_logical(artios(10)), ' ', glossa_logical(perittos(7)));
  tupwse;
  glossa_select1 := mkd(12, 18);
  if glossa_select1 < 6 then begin
    writeln('μικρός');
  end
  else if glossa_select1 = 6 then begin
    writeln('έξι');
  end;
end.
