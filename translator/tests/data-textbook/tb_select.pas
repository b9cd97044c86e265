program epiloges;
{$B+,R+,Q+,S+}
var
  h: int64;
  t: double;
  k: string;
begin
  readln(h);
  case h of
    1, 2: begin
      writeln('μικρός');
    end;
    3..5: begin
      writeln('μεσαίος');
    end
    else begin
      writeln('άλλος');
    end;
  end;
  {ΕΠΙΛΕΞΕ h}
  if h < 0 then begin
    writeln('αρνητικός');
  end
  else if (h = 0) or ((h >= 5) and (h <= 9)) then begin
    writeln('μηδέν ή 5 έως 9');
  end
  else if h >= 5 then begin
    writeln('μεγάλος');
  end;
  t := h / 2;
  {ΕΠΙΛΕΞΕ t}
  if (t >= 0.5) and (t <= 2.5) then begin
    writeln('λίγο');
  end;
  readln(k);
  {ΕΠΙΛΕΞΕ k}
  if (k = 'ναι') or (k = 'ΝΑΙ') then begin
    writeln('εντάξει');
  end
  else if (k >= 'α') and (k <= 'μ') then begin
    writeln('πρώτο μισό');
  end
  else begin
    writeln('τίποτα');
  end;
end.
