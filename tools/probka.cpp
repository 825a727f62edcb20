// Writes the sample that comes with the programs: a few seconds of soft bell
// tones rising and falling through a major scale, as the one WAV layout the
// players accept (canonical 44-byte header, PCM, stereo, 44100 Hz, 16 bits).
// Made from this source alone, so every build holds the same file.
//
//   probka OUTPUT.wav

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr std::uint32_t kCzestotliwosc = 44100;
constexpr double kNuta = 0.45;  // seconds from one note to the next

// Semitones above A4; no pitch comes twice, so that no stretch of the file
// repeats another and a recording shows where in the file it is.
const int kMelodia[] = {-9, -5, -2, 3, 7, 10, 8, 5, 1, -4, -7, 0};

double Czestotliwosc(int poltony)
{
    return 440.0 * std::pow(2.0, poltony / 12.0);
}

// A bell: a quick rise, a long fall, with a quiet octave above.
double Dzwon(double f, double t)
{
    if (t < 0)
        return 0;
    const double narastanie = std::fmin(t / 0.012, 1.0);
    const double wybrzmienie = std::exp(-t * 2.6);
    const double ton = std::sin(2 * M_PI * f * t) + 0.25 * std::sin(4 * M_PI * f * t) * std::exp(-t * 4.0);
    return narastanie * wybrzmienie * ton;
}

void Dopisz16(std::vector<std::uint8_t>& bajty, std::uint16_t v)
{
    bajty.push_back(static_cast<std::uint8_t>(v & 0xff));
    bajty.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Dopisz32(std::vector<std::uint8_t>& bajty, std::uint32_t v)
{
    Dopisz16(bajty, static_cast<std::uint16_t>(v & 0xffff));
    Dopisz16(bajty, static_cast<std::uint16_t>(v >> 16));
}

void Dopisz4(std::vector<std::uint8_t>& bajty, const char* znaki)
{
    bajty.insert(bajty.end(), znaki, znaki + 4);
}

std::int16_t Probka(double v)
{
    return static_cast<std::int16_t>(std::lround(std::fmax(-1.0, std::fmin(1.0, v)) * 32767));
}

// Each note rings on under the next ones; the tones drift slowly from left
// to right across the whole file.
std::vector<std::uint8_t> Dane()
{
    const int nut = sizeof kMelodia / sizeof kMelodia[0];
    const double dlugosc = kNuta * nut + 1.2;
    const std::uint32_t ramek = static_cast<std::uint32_t>(dlugosc * kCzestotliwosc);
    std::vector<std::uint8_t> dane;
    dane.reserve(ramek * 4);
    for (std::uint32_t i = 0; i < ramek; ++i) {
        const double t = static_cast<double>(i) / kCzestotliwosc;
        double v = 0;
        for (int n = 0; n < nut; ++n)
            v += Dzwon(Czestotliwosc(kMelodia[n]), t - n * kNuta);
        // Fades out over the last second so that the end is not a click.
        const double koniec = std::fmin((dlugosc - t) / 1.0, 1.0);
        v *= 0.28 * koniec;
        const double kat = M_PI / 2 * t / dlugosc;
        Dopisz16(dane, static_cast<std::uint16_t>(Probka(v * (0.55 + 0.45 * std::cos(kat)))));
        Dopisz16(dane, static_cast<std::uint16_t>(Probka(v * (0.55 + 0.45 * std::sin(kat)))));
    }
    return dane;
}

std::vector<std::uint8_t> Plik(const std::vector<std::uint8_t>& dane)
{
    const std::uint32_t rozmiar = static_cast<std::uint32_t>(dane.size());
    std::vector<std::uint8_t> plik;
    Dopisz4(plik, "RIFF");
    Dopisz32(plik, 36 + rozmiar);
    Dopisz4(plik, "WAVE");
    Dopisz4(plik, "fmt ");
    Dopisz32(plik, 16);
    Dopisz16(plik, 1);                    // PCM
    Dopisz16(plik, 2);                    // channels
    Dopisz32(plik, kCzestotliwosc);
    Dopisz32(plik, kCzestotliwosc * 4);   // bytes per second
    Dopisz16(plik, 4);                    // bytes per frame
    Dopisz16(plik, 16);                   // bits per sample
    Dopisz4(plik, "data");
    Dopisz32(plik, rozmiar);
    plik.insert(plik.end(), dane.begin(), dane.end());
    return plik;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: probka OUTPUT.wav\n");
        return 2;
    }
    const std::vector<std::uint8_t> plik = Plik(Dane());
    std::ofstream wyjscie(argv[1], std::ios::binary);
    wyjscie.write(reinterpret_cast<const char*>(plik.data()), static_cast<std::streamsize>(plik.size()));
    wyjscie.close();
    if (!wyjscie) {
        std::fprintf(stderr, "probka: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
