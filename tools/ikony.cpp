// Draws the programs' icons and writes them as .ico files, so the pictures
// are made from this source alone and come out the same on every build.
//
//   ikony OUTPUT_DIR   writes OUTPUT_DIR/kestrum.ico and OUTPUT_DIR/wavolet.ico

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Components run from 0 to 1, and the colour is not multiplied by alpha.
struct Rgba {
    double r, g, b, a;
};

// The picture in the unit square: a rounded tile with a sound wave across it.
Rgba Obraz(double x, double y)
{
    // A point is inside when it lies within promien of a core square reaching 0.27 from the
    // centre, so the tile spans 0.03 to 0.97. At (0.05, 0.05) dx and dy are 0.18, and 0.0648 >
    // 0.04 leaves the corner transparent; at (0.9, 0.5) only dx = 0.13 counts and the point is
    // inside.
    const double promien = 0.2;
    const double dx = std::fmax(std::fabs(x - 0.5) - (0.5 - promien - 0.03), 0.0);
    const double dy = std::fmax(std::fabs(y - 0.5) - (0.5 - promien - 0.03), 0.0);
    if (dx * dx + dy * dy > promien * promien)
        return {0, 0, 0, 0};
    Rgba tlo{0.10 + 0.25 * y, 0.25 + 0.35 * (1 - y), 0.55 + 0.35 * (1 - x), 1};
    // One and a half periods, damped away from the middle. At x = 0.5 the sine is -1, so the band
    // is centred on y = 0.22, near the top because y grows downwards.
    const double fala = 0.5 + 0.28 * std::sin(x * 2 * M_PI * 1.5) * std::exp(-2.5 * (x - 0.5) * (x - 0.5));
    if (std::fabs(y - fala) < 0.07 && x > 0.12 && x < 0.88)
        return {1.0, 0.85, 0.25, 1};
    return tlo;
}

// Blue comes first, so brace initialisers must list b, g, r, a.
struct Piksel {
    std::uint8_t b, g, r, a;
};

// Supersampled so that small sizes keep the wave's shape.
std::vector<Piksel> Rysuj(int rozmiar)
{
    const int probki = 4;
    std::vector<Piksel> obraz(static_cast<size_t>(rozmiar) * rozmiar);
    for (int y = 0; y < rozmiar; ++y)
        for (int x = 0; x < rozmiar; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < probki; ++sy)
                for (int sx = 0; sx < probki; ++sx) {
                    const Rgba c = Obraz((x + (sx + 0.5) / probki) / rozmiar, (y + (sy + 0.5) / probki) / rozmiar);
                    // Colours are weighted by alpha here and divided by the summed alpha below, so
                    // transparent samples do not darken the tile's edge. With 8 of 16 samples
                    // covered, alpha becomes 128 and the colour is the average of those 8 alone.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            Piksel& p = obraz[static_cast<size_t>(y) * rozmiar + x];
            const double n = probki * probki;
            p.a = static_cast<std::uint8_t>(std::lround(255 * a / n));
            // A pixel with no covered sample has a = 0; the test avoids dividing by it.
            p.r = a > 0 ? static_cast<std::uint8_t>(std::lround(255 * r / a)) : 0;
            p.g = a > 0 ? static_cast<std::uint8_t>(std::lround(255 * g / a)) : 0;
            p.b = a > 0 ? static_cast<std::uint8_t>(std::lround(255 * b / a)) : 0;
        }
    return obraz;
}

std::vector<Piksel> Paleta(int bity)
{
    // Any depth other than 4 gets the 256-entry palette. Both palettes start with black, which
    // Obrazek relies on for transparent pixels.
    if (bity == 4) {
        // The standard 16 colours of Windows.
        const std::uint8_t v[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                       {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                       {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                       {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
        std::vector<Piksel> p;
        for (auto& c : v)
            p.push_back({c[2], c[1], c[0], 0});
        return p;
    }
    std::vector<Piksel> p;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p.push_back({static_cast<std::uint8_t>(b * 51), static_cast<std::uint8_t>(g * 51),
                             static_cast<std::uint8_t>(r * 51), 0});
    // The colour cube takes 216 entries; the remaining 40 are greys from 8 to 242 in steps of 6.
    for (int i = 0; p.size() < 256; ++i) {
        const auto s = static_cast<std::uint8_t>(8 + i * 6);
        p.push_back({s, s, s, 0});
    }
    return p;
}

int Najblizszy(const std::vector<Piksel>& paleta, const Piksel& c)
{
    // Smallest squared RGB distance, ignoring alpha. On a tie the lower index stays, and -1 marks
    // that nothing has been compared yet.
    int najlepszy = 0;
    long odleglosc = -1;
    for (size_t i = 0; i < paleta.size(); ++i) {
        const long dr = paleta[i].r - c.r, dg = paleta[i].g - c.g, db = paleta[i].b - c.b;
        const long d = dr * dr + dg * dg + db * db;
        if (odleglosc < 0 || d < odleglosc) {
            odleglosc = d;
            najlepszy = static_cast<int>(i);
        }
    }
    return najlepszy;
}

void Dopisz16(std::vector<std::uint8_t>& w, unsigned v)
{
    // Low byte first, as ICO and DIB need: 256 is written as 0, 1. Bits above the sixteenth are
    // dropped.
    w.push_back(v & 0xFF);
    w.push_back((v >> 8) & 0xFF);
}

void Dopisz32(std::vector<std::uint8_t>& w, unsigned long v)
{
    Dopisz16(w, v & 0xFFFF);
    Dopisz16(w, (v >> 16) & 0xFFFF);
}

// One icon image in the classic DIB form: header, palette, colour rows
// bottom-up, then the 1-bit transparency mask.
std::vector<std::uint8_t> Obrazek(int rozmiar, int bity)
{
    const std::vector<Piksel> piksele = Rysuj(rozmiar);
    std::vector<std::uint8_t> w;
    Dopisz32(w, 40);
    Dopisz32(w, rozmiar);
    // The height is doubled because it counts the colour rows and the mask rows together.
    Dopisz32(w, 2 * rozmiar);
    Dopisz16(w, 1);
    Dopisz16(w, bity);
    Dopisz32(w, 0);
    // Rows are padded to whole 4-byte units. At 24 pixels and 4 bits a colour row has 96 bits and
    // takes 12 bytes; its mask row has 24 bits and takes 4.
    const int wierszKoloru = ((rozmiar * bity + 31) / 32) * 4;
    const int wierszMaski = ((rozmiar + 31) / 32) * 4;
    Dopisz32(w, static_cast<unsigned long>((wierszKoloru + wierszMaski) * rozmiar));
    // Two resolution fields and two colour counts. A zero count of used colours means the full
    // palette for the depth, so Paleta must return exactly 16 or 256 entries.
    for (int i = 0; i < 4; ++i)
        Dopisz32(w, 0);

    const std::vector<Piksel> paleta = bity <= 8 ? Paleta(bity) : std::vector<Piksel>{};
    for (const Piksel& p : paleta) {
        w.push_back(p.b);
        w.push_back(p.g);
        w.push_back(p.r);
        w.push_back(0);
    }
    for (int y = rozmiar - 1; y >= 0; --y) {
        std::vector<std::uint8_t> wiersz(static_cast<size_t>(wierszKoloru), 0);
        for (int x = 0; x < rozmiar; ++x) {
            const Piksel& p = piksele[static_cast<size_t>(y) * rozmiar + x];
            if (bity == 32) {
                wiersz[4 * x + 0] = p.b;
                wiersz[4 * x + 1] = p.g;
                wiersz[4 * x + 2] = p.r;
                wiersz[4 * x + 3] = p.a;
            } else {
                // Pixels under half opacity are black because the mask keeps the background there
                // and the colour is then XORed onto it; another colour would show through.
                const int i = p.a < 128 ? 0 : Najblizszy(paleta, p);
                // At 4 bits a byte holds two pixels, the even x in the high half. The |= depends
                // on the row starting as zeros.
                if (bity == 8)
                    wiersz[x] = static_cast<std::uint8_t>(i);
                else
                    wiersz[x / 2] |= static_cast<std::uint8_t>(x % 2 ? i : i << 4);
            }
        }
        w.insert(w.end(), wiersz.begin(), wiersz.end());
    }
    // A set bit means transparent, with the leftmost pixel in the highest bit: x = 10 sets 0x20 in
    // byte 1. The threshold of 128 must match the one used for the colours.
    for (int y = rozmiar - 1; y >= 0; --y) {
        std::vector<std::uint8_t> wiersz(static_cast<size_t>(wierszMaski), 0);
        for (int x = 0; x < rozmiar; ++x)
            if (piksele[static_cast<size_t>(y) * rozmiar + x].a < 128)
                wiersz[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        w.insert(w.end(), wiersz.begin(), wiersz.end());
    }
    return w;
}

void DopiszBE32(std::vector<std::uint8_t>& w, unsigned long v)
{
    // PNG stores its numbers high byte first, unlike the ICO and DIB fields.
    for (int przesuniecie = 24; przesuniecie >= 0; przesuniecie -= 8)
        w.push_back(static_cast<std::uint8_t>((v >> przesuniecie) & 0xFF));
}

void DopiszFragment(std::vector<std::uint8_t>& w, const char* rodzaj, const std::vector<std::uint8_t>& dane)
{
    DopiszBE32(w, dane.size());
    // Taken after the length is written, because the checksum covers the type and the data but not
    // the length. rodzaj must have four characters.
    const size_t poczatek = w.size();
    w.insert(w.end(), rodzaj, rodzaj + 4);
    w.insert(w.end(), dane.begin(), dane.end());
    DopiszBE32(w, crc32(0, w.data() + poczatek, static_cast<uInt>(w.size() - poczatek)));
}

// One icon image as PNG, straight 8-bit RGBA, the form Windows Vista and
// later read for the large sizes: a few kilobytes instead of a quarter of a
// megabyte. Each row is stored as its difference from the row above, which
// leaves the smooth tile mostly zeros for the compressor.
std::vector<std::uint8_t> ObrazekPng(int rozmiar)
{
    const std::vector<Piksel> piksele = Rysuj(rozmiar);
    // One filter byte, then four bytes a pixel: 1025 bytes for a row of 256.
    const size_t wiersz = 1 + 4 * static_cast<size_t>(rozmiar);
    std::vector<std::uint8_t> surowe(wiersz * rozmiar);
    for (int y = 0; y < rozmiar; ++y) {
        std::uint8_t* cel = &surowe[wiersz * y];
        *cel++ = 2;  // filter "Up"
        for (int x = 0; x < rozmiar; ++x) {
            const Piksel& p = piksele[static_cast<size_t>(y) * rozmiar + x];
            // The row above the first counts as zeros. Differences wrap modulo 256: 10 below 12 is
            // stored as 254, and the reader's 12 + 254 gives 10 again.
            const Piksel g = y > 0 ? piksele[static_cast<size_t>(y - 1) * rozmiar + x] : Piksel{0, 0, 0, 0};
            *cel++ = static_cast<std::uint8_t>(p.r - g.r);
            *cel++ = static_cast<std::uint8_t>(p.g - g.g);
            *cel++ = static_cast<std::uint8_t>(p.b - g.b);
            *cel++ = static_cast<std::uint8_t>(p.a - g.a);
        }
    }
    // Goes in as the buffer's capacity and comes back from compress2 as the length really used,
    // hence the resize. If compression fails, the empty result tells ZapiszIkone to give up.
    uLongf rozmiarSkompresowanych = compressBound(static_cast<uLong>(surowe.size()));
    std::vector<std::uint8_t> skompresowane(rozmiarSkompresowanych);
    if (compress2(skompresowane.data(), &rozmiarSkompresowanych, surowe.data(), static_cast<uLong>(surowe.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    skompresowane.resize(rozmiarSkompresowanych);

    std::vector<std::uint8_t> w{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> naglowek;
    DopiszBE32(naglowek, rozmiar);
    DopiszBE32(naglowek, rozmiar);
    naglowek.insert(naglowek.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no interlace
    DopiszFragment(w, "IHDR", naglowek);
    DopiszFragment(w, "IDAT", skompresowane);
    DopiszFragment(w, "IEND", {});
    return w;
}

// For the PNG image bity only reaches the icon's directory; ObrazekPng does not use it.
struct Format {
    int rozmiar;
    int bity;
};

// The 256-pixel image is PNG; the smaller ones stay DIBs, which every
// version of Windows reads.
std::vector<std::uint8_t> Obrazek(const Format& f)
{
    return f.rozmiar >= 256 ? ObrazekPng(f.rozmiar) : Obrazek(f.rozmiar, f.bity);
}

bool ZapiszIkone(const std::string& sciezka, const std::vector<Format>& formaty)
{
    // All images are built before the file is opened, so a failure here leaves an existing icon
    // untouched.
    std::vector<std::vector<std::uint8_t>> obrazki;
    for (const Format& f : formaty) {
        obrazki.push_back(Obrazek(f));
        if (obrazki.back().empty())
            return false;
    }

    std::vector<std::uint8_t> w;
    Dopisz16(w, 0);
    Dopisz16(w, 1);
    Dopisz16(w, static_cast<unsigned>(formaty.size()));
    // The first image follows the 6-byte header and a 16-byte entry per image: 22 for one image,
    // 214 for thirteen. Each entry then moves on by its image's size, so the images must be
    // appended in the same order as the entries.
    unsigned long przesuniecie = 6 + 16 * formaty.size();
    for (size_t i = 0; i < formaty.size(); ++i) {
        const Format& f = formaty[i];
        // A byte cannot hold 256, so the format writes that size as 0.
        w.push_back(static_cast<std::uint8_t>(f.rozmiar >= 256 ? 0 : f.rozmiar));
        w.push_back(static_cast<std::uint8_t>(f.rozmiar >= 256 ? 0 : f.rozmiar));
        w.push_back(static_cast<std::uint8_t>(f.bity == 4 ? 16 : 0));
        w.push_back(0);
        Dopisz16(w, 1);
        Dopisz16(w, static_cast<unsigned>(f.bity));
        Dopisz32(w, obrazki[i].size());
        Dopisz32(w, przesuniecie);
        przesuniecie += obrazki[i].size();
    }
    for (const auto& o : obrazki)
        w.insert(w.end(), o.begin(), o.end());

    std::FILE* plik = std::fopen(sciezka.c_str(), "wb");
    if (!plik)
        return false;
    const bool zapisany = std::fwrite(w.data(), 1, w.size(), plik) == w.size();
    // fclose comes first in the condition so that it runs even after a short write; it can also
    // report data that failed to leave the buffer.
    return std::fclose(plik) == 0 && zapisany;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ikony OUTPUT_DIR\n");
        return 2;
    }
    const std::string katalog = argv[1];
    const std::vector<Format> kestrum{{32, 4}};
    const std::vector<Format> wavolet{{16, 4},  {24, 4},  {32, 4},  {48, 4},  {16, 8},  {24, 8},  {32, 8},
                                      {48, 8},  {16, 32}, {24, 32}, {32, 32}, {48, 32}, {256, 32}};
    // The first failure stops the run, so kestrum.ico may already be written when wavolet.ico
    // fails. The directory must exist, since fopen does not create it.
    if (!ZapiszIkone(katalog + "/kestrum.ico", kestrum) || !ZapiszIkone(katalog + "/wavolet.ico", wavolet)) {
        std::perror("ikony");
        return 1;
    }
    return 0;
}
