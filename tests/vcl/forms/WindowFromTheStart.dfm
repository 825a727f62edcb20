object Form1: TOknoOdPoczatku
  Caption = 'Okno'
  ClientHeight = 60
  ClientWidth = 200
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  PixelsPerInch = 96
  object Button1: TButton
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    Caption = 'OK'
    TabOrder = 0
  end
end
