{ Σχόλια με (άγκιστρα) και 'απόστροφο}
program exodos;
uses math;
const
  hairetismos = 'Καλή μέρα! {φίλε}';
  orio = 10;
  katw = -orio;
  anoihto = true;
  apostrofos = 'it''s';
var
  pin: array[1..2, 1..2] of longint;
  h: longint;
  p: array[1..3] of double;
  s: string;
  vretike: boolean;
begin
  { μέσα στο σώμα )}
  h := katw + orio;
  s := 'end else';
  if s = 'end end' then begin
    writeln('{', h);
  end
  else if s = 'end else' then begin
    writeln(hairetismos, ' ', apostrofos);
  end
  else begin
    vretike := anoihto;
  end;
  case h of
    0: begin
      p[1] := power(2, 3);
    end
    else begin
      pin[1, 2] := 0;
    end;
  end;
end.
