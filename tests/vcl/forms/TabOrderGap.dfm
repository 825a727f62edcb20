object Form1: TLukaTabulacji
  PixelsPerInch = 96
  object Button1: TButton
    TabOrder = 0
  end
  object Button2: TButton
    TabOrder = 2
  end
end
