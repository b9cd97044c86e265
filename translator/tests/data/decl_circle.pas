{ Εμβαδόν κύκλου}
program kuklos;
const
  p = 3.14;
var
  aktina, emvado: double;
  a: array[1..10] of longint;
  v: array[1..3, 1..4] of longint;
  i: longint;
  on: array[1..30] of string;
begin
end.
