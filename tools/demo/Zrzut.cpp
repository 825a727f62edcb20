/*
 * Copies a window's rectangle from the screen into a bitmap and has GDI+ encode it as a PNG file.
 * Because the pixels come from the screen, whatever covers the window is in the picture too.
 * ZapiszZrzut runs the steps in order and returns a separate failure for the encoder, the copy and
 * the write.
 */
#include "Zrzut.h"

#include "ScopedWin.h"

#include <gdiplus.h>

#include <vector>

namespace demo {

namespace {

using Bitmapa = UniqueBitmap;

// GDI+ for as long as the object lives.
class GdiPlus {
public:
    GdiPlus()
    {
        Gdiplus::GdiplusStartupInput wejscie;
        dziala_ = Gdiplus::GdiplusStartup(&token_, &wejscie, nullptr) == Gdiplus::Ok;
    }
    ~GdiPlus()
    {
        if (dziala_)
            Gdiplus::GdiplusShutdown(token_);
    }
    GdiPlus(const GdiPlus&) = delete;
    GdiPlus& operator=(const GdiPlus&) = delete;
    bool Dziala() const { return dziala_; }

private:
    ULONG_PTR token_ = 0;
    bool dziala_ = false;
};

bool KoderPng(CLSID& koder)
{
    // GDI+ fills one block with the ImageCodecInfo records and the strings they point to, so the
    // buffer is sized by bajtow, not by ile records. The CLSID is copied out before the block is
    // freed.
    UINT ile = 0, bajtow = 0;
    if (Gdiplus::GetImageEncodersSize(&ile, &bajtow) != Gdiplus::Ok || bajtow == 0)
        return false;
    std::vector<BYTE> pamiec(bajtow);
    auto* kodery = reinterpret_cast<Gdiplus::ImageCodecInfo*>(pamiec.data());
    if (Gdiplus::GetImageEncoders(ile, bajtow, kodery) != Gdiplus::Ok)
        return false;
    for (UINT i = 0; i < ile; ++i)
        if (std::wstring(kodery[i].MimeType) == L"image/png") {
            koder = kodery[i].Clsid;
            return true;
        }
    return false;
}

// The screen's pixels under the window, frame and caption included.
Bitmapa Skopiuj(HWND okno)
{
    // Zeroed, so if GetWindowRect fails the size is 0 by 0 and the check below returns null.
    RECT r{};
    GetWindowRect(okno, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    const WindowDc ekran;
    if (!ekran.Get() || w <= 0 || h <= 0)
        return nullptr;
    UniqueMemoryDc pamiec(CreateCompatibleDC(ekran.Get()));
    Bitmapa obraz(CreateCompatibleBitmap(ekran.Get(), w, h));
    if (!pamiec || !obraz)
        return nullptr;
    HGDIOBJ poprzedni = SelectObject(pamiec.get(), obraz.get());
    const bool skopiowany = BitBlt(pamiec.get(), 0, 0, w, h, ekran.Get(), r.left, r.top, SRCCOPY) != 0;
    // The bitmap must be out of the memory DC before GDI+ uses it.
    SelectObject(pamiec.get(), poprzedni);
    return skopiowany ? std::move(obraz) : nullptr;
}

}  // namespace

driver::Outcome ZapiszZrzut(HWND okno, const std::wstring& sciezka)
{
    // Declared first so that it is destroyed last: bitmapa has to be gone before GdiplusShutdown
    // runs.
    GdiPlus gdiplus;
    CLSID png{};
    if (!gdiplus.Dziala() || !KoderPng(png))
        return driver::Outcome::Failed("GDI+ offers no PNG encoder");
    Bitmapa obraz = Skopiuj(okno);
    if (!obraz)
        return driver::Outcome::Failed("could not copy the window from the screen");
    Gdiplus::Bitmap bitmapa(obraz.get(), nullptr);
    if (bitmapa.Save(sciezka.c_str(), &png, nullptr) != Gdiplus::Ok)
        return driver::Outcome::Failed("GDI+ could not write the PNG");
    return driver::Outcome::Ok();
}

}  // namespace demo
