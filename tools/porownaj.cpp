// Tells whether a recording of a player's output holds the frames of the file
// it played: every sounding stretch of the recording is looked up in the file
// and followed frame by frame, so a pause shows as two stretches, the second
// beginning where the first ended.
//
//   porownaj FILE.wav RECORDING.wav
//
// Both are 16-bit stereo PCM. Exits with 0 when every sounding frame of the
// recording was found in the file within one step per sample.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Ramka {
    int l, r;
};

// How far a recorded sample may stray from the file's and still be its own.
constexpr int kTolerancja = 4;
// Frames that must agree before a stretch is taken to start at a place.
constexpr size_t kOkno = 64;

std::uint32_t Czytaj32(const std::vector<std::uint8_t>& b, size_t i)
{
    return b[i] | b[i + 1] << 8 | b[i + 2] << 16 | static_cast<std::uint32_t>(b[i + 3]) << 24;
}

std::uint16_t Czytaj16(const std::vector<std::uint8_t>& b, size_t i)
{
    return static_cast<std::uint16_t>(b[i] | b[i + 1] << 8);
}

// The frames of the data chunk; a recorder cut short may leave the chunk's
// size unwritten, so the file's end also ends the data.
bool Wczytaj(const char* sciezka, std::vector<Ramka>& ramki)
{
    std::ifstream wejscie(sciezka, std::ios::binary);
    const std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(wejscie)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        std::fprintf(stderr, "%s: not a RIFF/WAVE file\n", sciezka);
        return false;
    }
    bool format = false;
    for (size_t i = 12; i + 8 <= b.size();) {
        const std::string id(b.begin() + i, b.begin() + i + 4);
        const std::uint32_t rozmiar = Czytaj32(b, i + 4);
        if (id == "fmt " && i + 24 <= b.size())
            format = Czytaj16(b, i + 8) == 1 && Czytaj16(b, i + 10) == 2 && Czytaj16(b, i + 22) == 16;
        if (id == "data") {
            if (!format) {
                std::fprintf(stderr, "%s: not 16-bit stereo PCM\n", sciezka);
                return false;
            }
            const size_t koniec = std::min<size_t>(b.size(), i + 8 + std::min<size_t>(rozmiar, b.size()));
            for (size_t j = i + 8; j + 4 <= koniec; j += 4)
                ramki.push_back({static_cast<std::int16_t>(Czytaj16(b, j)), static_cast<std::int16_t>(Czytaj16(b, j + 2))});
            return true;
        }
        i += 8 + rozmiar + (rozmiar & 1);
    }
    std::fprintf(stderr, "%s: no data chunk\n", sciezka);
    return false;
}

int Roznica(Ramka a, Ramka b)
{
    return std::max(std::abs(a.l - b.l), std::abs(a.r - b.r));
}

bool Cisza(Ramka a)
{
    return std::abs(a.l) <= 1 && std::abs(a.r) <= 1;
}

// Where in the file the recorded frames from `od` on begin, if anywhere.
bool Znajdz(const std::vector<Ramka>& plik, const std::vector<Ramka>& nagranie, size_t od, size_t& gdzie)
{
    const size_t okno = std::min(kOkno, nagranie.size() - od);
    for (size_t k = 0; k + okno <= plik.size(); ++k) {
        size_t j = 0;
        while (j < okno && Roznica(plik[k + j], nagranie[od + j]) <= 1)
            ++j;
        if (j == okno) {
            gdzie = k;
            return true;
        }
    }
    return false;
}

struct Odcinek {
    size_t pierwsza, ostatnia;  // frames of the file
    size_t wNagraniu;           // where the stretch begins in the recording
    int najwiekszaRoznica;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: porownaj FILE.wav RECORDING.wav\n");
        return 2;
    }
    std::vector<Ramka> plik, nagranie;
    if (!Wczytaj(argv[1], plik) || !Wczytaj(argv[2], nagranie))
        return 2;

    std::vector<Odcinek> odcinki;
    size_t obce = 0;
    size_t poprzedniKoniec = 0;
    for (size_t i = 0; i < nagranie.size();) {
        size_t k = 0;
        if (Cisza(nagranie[i]) || !Znajdz(plik, nagranie, i, k)) {
            obce += Cisza(nagranie[i]) ? 0 : 1;
            ++i;
            continue;
        }
        // A fade-in begins below one step: walk back over it.
        size_t poczatek = i;
        while (poczatek > poprzedniKoniec && k > 0 && Roznica(plik[k - 1], nagranie[poczatek - 1]) <= 1) {
            --poczatek;
            --k;
        }
        Odcinek o{k, k, poczatek, 0};
        size_t j = poczatek;
        // Silence where the file differs is the end of the stretch, not an error.
        while (j < nagranie.size() && o.ostatnia < plik.size()) {
            const int roznica = Roznica(plik[o.ostatnia], nagranie[j]);
            if (roznica > kTolerancja || (roznica > 1 && Cisza(nagranie[j])))
                break;
            o.najwiekszaRoznica = std::max(o.najwiekszaRoznica, roznica);
            ++o.ostatnia;
            ++j;
        }
        --o.ostatnia;
        odcinki.push_back(o);
        poprzedniKoniec = i = j;
    }

    std::printf("recording: %zu frames (%.2f s), file: %zu frames (%.2f s)\n", nagranie.size(),
                nagranie.size() / 44100.0, plik.size(), plik.size() / 44100.0);
    int najwieksza = 0;
    for (size_t n = 0; n < odcinki.size(); ++n) {
        const Odcinek& o = odcinki[n];
        najwieksza = std::max(najwieksza, o.najwiekszaRoznica);
        const char* gdzie = o.pierwsza == 0 ? ", from the beginning"
                            : n > 0 && o.pierwsza == odcinki[n - 1].ostatnia + 1 ? ", right where the previous one ended"
                                                                                 : "";
        std::printf("  stretch %zu: frames %zu-%zu of the file (%.2f s) at %.2f s of the recording%s; largest "
                    "difference %d step(s)\n",
                    n + 1, o.pierwsza, o.ostatnia, (o.ostatnia - o.pierwsza + 1) / 44100.0, o.wNagraniu / 44100.0,
                    gdzie, o.najwiekszaRoznica);
    }
    std::printf("  sounding frames not from the file: %zu\n", obce);
    const bool zgodne = !odcinki.empty() && obce == 0 && najwieksza <= 1;
    std::printf("%s\n", zgodne ? "the recording holds the file's own frames, each sample within 1 step"
                               : "the recording does NOT match the file");
    return zgodne ? 0 : 1;
}
