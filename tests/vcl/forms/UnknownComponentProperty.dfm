object Form1: TNieznanaWlasciwoscSkladnika
  PixelsPerInch = 96
  object Button1: TButton
    Caption = 'Wczytaj'
    TabOrder = 0
    Napis = 'Wczytaj'
  end
end
