program proteraiotita;
var
  h, a, v, poso, anan, giagia, telos_anagnwsis, epilexeis: longint;
  l, vretike, mi_alitis: boolean;
begin
  h := 10;
  if (h >= 0) and (h <= 20) then begin
    writeln('μέσα');
  end;
  l := false;
  l := (l = true) or (true);
  writeln(l, ' ', (h > 5) and (h < 20));
  mi_alitis := (not (l));
  l := not (h > 5) or (h = 10) and (((h < 0) or (h > 1)));
  while (h > 0) and not (mi_alitis) do begin
    h := h - 4;
  end;
  poso := 1;
  poso := poso + 1;
  anan := poso;
  giagia := anan;
  telos_anagnwsis := 0;
  epilexeis := giagia;
  if (h < 0) then begin
    writeln((h));
  end;
  write;
  writeln(not (l), not ((h > 0)));
  writeln(poso, anan, epilexeis, mi_alitis, l); { Ή '(σχόλιο)'}
end.
