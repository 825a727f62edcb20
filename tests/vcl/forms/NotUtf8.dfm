object Form1: TNieUtf8
  Caption = 'Å'
end
