object Form1: TNieznanaMetoda
  PixelsPerInch = 96
  object Button1: TButton
    TabOrder = 0
    OnClick = Button1Click
  end
  object Button2: TButton
    TabOrder = 1
    OnClick = Button2Click
  end
end
