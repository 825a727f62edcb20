object Form1: TNieznanaKlasa
  PixelsPerInch = 96
  object Label1: TLabel
  end
end
