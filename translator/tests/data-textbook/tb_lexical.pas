{ Λέξεις-κλειδιά σε κάθε μορφή, εισαγωγικά και συνέχεια γραμμής}
program lexiko;
{$B+,R+,Q+,S+}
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
  i, atroisma: int64;
  l: boolean;
  k: string;
begin
  atroisma := 0;
  i := 1;
  while i <= 10 do begin
    atroisma := atroisma + i;
    i := i + 3;
  end;
  l := (atroisma > 10) or (i = 0);
  l := (l) or not (l) and (true);
  k := 'Διπλά ''εισαγωγικά''';
  writeln(k, ' ', 'μονά "εισαγωγικά"', ' ', 'τυπογραφικά');
  writeln('Άθροισμα:', ' ', atroisma);
  writeln('λ =', ' ', glossa_logical(l));
end.
