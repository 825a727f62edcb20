object Form1: TPowtorzonySkladnik
  PixelsPerInch = 96
  object Button1: TButton
    TabOrder = 0
  end
  object Button1: TButton
    TabOrder = 1
  end
end
