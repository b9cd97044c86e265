program aritmomihani;
var
  a, v: double;
  on: array[1..3] of string;
  praxi: string;
  i: longint;
begin
  readln(a); readln(praxi); readln(v);
  readln(on[i]); readln(i); { ένα στοιχείο κειμένου πριν από αριθμό}
  readln(a, v, praxi);
  readln(praxi);
end.
