// Tells whether a recording of a player's output holds the frames of the file
// it played, once and in order: every sounding stretch of the recording is
// looked up in the file and followed frame by frame, so a pause shows as two
// stretches, the second beginning where the first ended.
//
//   porownaj FILE.wav RECORDING.wav
//
// Both are 16-bit stereo PCM. Exits with 0 when every sounding frame of the
// recording was found in the file within one step per sample, the first
// stretch begins at the file's beginning and each further one where the one
// before it ended; with 1, naming what broke that (a sound not from the
// file, a sample further off, a part of the file skipped or played again);
// with 2 when a file cannot be read. Silence between stretches is not
// judged: a pause leaves it, and so does an output that ran dry for a while
// and carried on at the next frame.

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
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

// Where in the file each frame is, by its samples rounded down to fours, so
// that a recorded frame is looked up in the few places that are within one
// step of it, not in the whole file: a recording full of sounds that are not
// the file's is checked as quickly as one that holds it.
class Wykaz {
public:
    explicit Wykaz(const std::vector<Ramka>& plik)
    {
        for (size_t k = 0; k < plik.size(); ++k)
            miejsca_[Klucz(plik[k].l, plik[k].r)].push_back(k);
    }

    // The places, in order, of the file's frames that may be within one step of r.
    std::vector<size_t> Kandydaci(Ramka r) const
    {
        std::vector<std::uint32_t> klucze;
        for (int l : {r.l - 1, r.l + 1})
            for (int p : {r.r - 1, r.r + 1})
                klucze.push_back(Klucz(l, p));
        std::sort(klucze.begin(), klucze.end());
        klucze.erase(std::unique(klucze.begin(), klucze.end()), klucze.end());
        std::vector<size_t> miejsca;
        for (std::uint32_t klucz : klucze) {
            const auto znalezione = miejsca_.find(klucz);
            if (znalezione != miejsca_.end())
                miejsca.insert(miejsca.end(), znalezione->second.begin(), znalezione->second.end());
        }
        std::sort(miejsca.begin(), miejsca.end());
        return miejsca;
    }

private:
    static std::uint32_t Czworka(int probka)
    {
        return static_cast<std::uint32_t>(std::clamp(probka, -32768, 32767) + 32768) >> 2;
    }
    static std::uint32_t Klucz(int l, int r) { return Czworka(l) << 16 | Czworka(r); }

    std::unordered_map<std::uint32_t, std::vector<size_t>> miejsca_;
};

// Where in the file the recorded frames from `od` on begin, if anywhere.
bool Znajdz(const std::vector<Ramka>& plik, const Wykaz& wykaz, const std::vector<Ramka>& nagranie, size_t od,
            size_t& gdzie)
{
    const size_t okno = std::min(kOkno, nagranie.size() - od);
    for (size_t k : wykaz.Kandydaci(nagranie[od])) {
        size_t j = 0;
        while (k + okno <= plik.size() && j < okno && Roznica(plik[k + j], nagranie[od + j]) <= 1)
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

// Sounding frames of the file among [od, do).
size_t Brzmiace(const std::vector<Ramka>& plik, size_t od, size_t doRamki)
{
    size_t brzmiace = 0;
    for (size_t k = od; k < doRamki; ++k)
        brzmiace += Cisza(plik[k]) ? 0 : 1;
    return brzmiace;
}

// What a stretch leaves out or plays again of the file, given the first
// frame no stretch before it has reached. Only sounding frames count: where
// the file is silent, a stretch cannot tell where it ends, and the next one
// may seem to begin a little before or after it.
struct Ciaglosc {
    size_t pominiete;   // sounding frames between the stretches before and this one
    size_t powtorzone;  // sounding frames of this one that came before already
};

Ciaglosc Sprawdz(const std::vector<Ramka>& plik, size_t dalej, const Odcinek& o)
{
    if (o.pierwsza >= dalej)
        return {Brzmiace(plik, dalej, o.pierwsza), 0};
    return {0, Brzmiace(plik, o.pierwsza, std::min(dalej, o.ostatnia + 1))};
}

std::string Opis(const char* format, ...)
{
    char tekst[200];
    va_list argumenty;
    va_start(argumenty, format);
    std::vsnprintf(tekst, sizeof tekst, format, argumenty);
    va_end(argumenty);
    return tekst;
}

// The sounding frames of the recording found nowhere in the file.
struct Obce {
    size_t liczba = 0;
    size_t pierwsza = 0;  // where the first of them is in the recording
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

    const Wykaz wykaz(plik);
    std::vector<Odcinek> odcinki;
    Obce obce;
    size_t poprzedniKoniec = 0;
    for (size_t i = 0; i < nagranie.size();) {
        size_t k = 0;
        if (Cisza(nagranie[i]) || !Znajdz(plik, wykaz, nagranie, i, k)) {
            if (!Cisza(nagranie[i]) && obce.liczba++ == 0)
                obce.pierwsza = i;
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
    std::vector<std::string> bledy;
    int najwieksza = 0;
    size_t dalej = 0;  // the first frame of the file that no stretch has reached yet
    for (size_t n = 0; n < odcinki.size(); ++n) {
        const Odcinek& o = odcinki[n];
        najwieksza = std::max(najwieksza, o.najwiekszaRoznica);
        const Ciaglosc c = Sprawdz(plik, dalej, o);
        std::string gdzie = c.pominiete == 0 && c.powtorzone == 0 ? n == 0 ? ", from the beginning"
                                                                          : ", right where the previous one ended"
                                                                   : "";
        if (c.pominiete > 0) {
            gdzie = n == 0 ? ", not from the beginning" : ", leaving out a part of the file";
            bledy.push_back(Opis("frames %zu-%zu of the file (%.2f s) are missing before stretch %zu", dalej,
                                 o.pierwsza - 1, (o.pierwsza - dalej) / 44100.0, n + 1));
        }
        if (c.powtorzone > 0) {
            gdzie = ", back in a part of the file already heard";
            const size_t koniec = std::min(dalej, o.ostatnia + 1) - 1;
            bledy.push_back(Opis("frames %zu-%zu of the file (%.2f s) are played again in stretch %zu", o.pierwsza,
                                 koniec, (koniec - o.pierwsza + 1) / 44100.0, n + 1));
        }
        dalej = std::max(dalej, o.ostatnia + 1);
        std::printf("  stretch %zu: frames %zu-%zu of the file (%.2f s) at %.2f s of the recording%s; largest "
                    "difference %d step(s)\n",
                    n + 1, o.pierwsza, o.ostatnia, (o.ostatnia - o.pierwsza + 1) / 44100.0, o.wNagraniu / 44100.0,
                    gdzie.c_str(), o.najwiekszaRoznica);
    }
    std::printf("  sounding frames not from the file: %zu\n", obce.liczba);
    if (odcinki.empty())
        bledy.push_back("no stretch of the file in the recording");
    if (obce.liczba > 0)
        bledy.push_back(Opis("%zu sounding frame(s) not from the file, the first at %.3f s of the recording",
                             obce.liczba, obce.pierwsza / 44100.0));
    if (najwieksza > 1)
        bledy.push_back(Opis("a sample %d steps off the file's, more than 1", najwieksza));
    if (bledy.empty()) {
        std::printf("the recording holds the file's own frames, each sample within 1 step\n");
        return 0;
    }
    std::printf("the recording does NOT match the file:\n");
    for (const std::string& b : bledy)
        std::printf("  %s\n", b.c_str());
    return 1;
}
