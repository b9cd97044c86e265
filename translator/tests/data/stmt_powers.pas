program dunameis;
uses math;
var
  a, va, r: double;
begin
  a := 3;
  va := 2;
  r := power(2.5, 2) + power(sqrt(16), 2);
  writeln(r);
  r := power(a, 2) + power(va, 2) + power(a, 25) / power(a, 24);
  writeln(r);
  r := power(2, power(3, 2)) + power((power(a, 2)), 2) + power(a, power((va), 2));
  writeln(r);
  writeln('Α^2 = ', power(a, 2));
end.
