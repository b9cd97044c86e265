program onomata;
{$B+,R+,Q+,S+}
var
  tesi, tesi_, p, p_, to_, in_, do_, readln_: int64;
begin
  tesi := 1;
  tesi_ := 2;
  p := 3;
  p_ := 4;
  to_ := 5;
  in_ := 6;
  do_ := 7;
  readln_ := 8;
  writeln(tesi, ' ', tesi_, ' ', p, ' ', p_, ' ', to_, ' ', in_, ' ', do_, ' ', readln_);
end.
