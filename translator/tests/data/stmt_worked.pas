program askisi;
uses math;
var
  i, n: longint;
  p: array[1..10] of double;
  a, v, h: double;
  onoma: string;
  vretike: boolean;
begin
  readln(a, v);
  writeln('Το άθροισμα είναι ', a + v);
  write('Όνομα: ');
  writeln;
  readln;
  h := a * v + a / 2; { γινόμενο}
  if (a > v) and not (vretike) then begin
    h := power(a, 2);
  end
  else if (a = v) or (a < 0) then begin
    h := power((a + v), (n - 1));
  end
  else begin
    vretike := true;
  end;
  for i := 1 to n do begin
    p[i] := sqrt(i) + sin(h) * cos(h) + tan(h);
  end;
  for i := n downto 1 do begin
    h := ln(i) + exp(1) + trunc(h) + abs(-h);
  end;
  while i < 10 do begin
    i := i + 1;
  end;
  repeat
    readln(n);
  until n > 0;
  case n of
    1: begin
      writeln('ένα');
    end;
    2, 3: begin
      writeln('δύο ή τρία');
    end
    else begin
      writeln('άλλο');
    end;
  end;
  if onoma = 'ΝΑΙ' then begin
    vretike := false;
  end;
end.
