object Form1: TNieznanaWlasciwoscFormy
  Caption = 'Wavolet'
  Kolor = clBtnFace
  PixelsPerInch = 96
end
