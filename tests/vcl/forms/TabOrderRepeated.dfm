object Form1: TPowtorzonaTabulacja
  PixelsPerInch = 96
  object Button1: TButton
    TabOrder = 1
  end
  object Button2: TButton
    TabOrder = 1
  end
end
