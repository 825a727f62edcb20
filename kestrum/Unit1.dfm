object Form1: TForm1
  Left = 192
  Top = 125
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = 'Wavolet'
  ClientHeight = 109
  ClientWidth = 432
  Color = clBtnFace
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 120
  object ComboBox1: TComboBox
    Left = 8
    Top = 8
    Width = 409
    Height = 24
    Style = csDropDownList
    ItemHeight = 16
    TabOrder = 0
    OnCloseUp = ComboBox1Select
    OnSelect = ComboBox1Select
  end
  object Edit1: TEdit
    Left = 8
    Top = 40
    Width = 409
    Height = 24
    Color = clBtnFace
    ReadOnly = True
    TabOrder = 1
  end
  object Button1: TButton
    Left = 8
    Top = 72
    Width = 75
    Height = 25
    Caption = 'Wczytaj'
    TabOrder = 2
    OnClick = Button1Click
  end
  object Button2: TButton
    Left = 88
    Top = 72
    Width = 75
    Height = 25
    Caption = 'Odtwarzaj'
    TabOrder = 3
    OnClick = Button2Click
  end
  object Button3: TButton
    Left = 168
    Top = 72
    Width = 75
    Height = 25
    Caption = 'Pauza'
    TabOrder = 4
    OnClick = Button3Click
  end
  object Button4: TButton
    Left = 248
    Top = 72
    Width = 75
    Height = 25
    Caption = 'Zatrzymaj'
    TabOrder = 5
    OnClick = Button4Click
  end
  object Button5: TButton
    Left = 344
    Top = 72
    Width = 75
    Height = 25
    Caption = 'Zamknij'
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
    TabOrder = 6
    OnClick = Button5Click
  end
  object OpenDialog1: TOpenDialog
    DefaultExt = 'wav'
    Filter = 'Wav files (*.wav)|*.wav'
    InitialDir = '.'
    Title = 'Wybierz plik WAV'
  end
end
