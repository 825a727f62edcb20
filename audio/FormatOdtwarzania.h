#pragma once
// The single playback format: PCM, stereo, 44100 Hz, 16 bits. Both the
// primary buffer and every sound buffer get it, never fields from a file.

#include <windows.h>
#include <mmreg.h>

inline WAVEFORMATEX FormatOdtwarzania()
{
    WAVEFORMATEX f{};
    f.wFormatTag = WAVE_FORMAT_PCM;
    f.nChannels = 2;
    f.nSamplesPerSec = 44100;
    f.wBitsPerSample = 16;
    f.nBlockAlign = static_cast<WORD>(f.wBitsPerSample / 8 * f.nChannels);
    f.nAvgBytesPerSec = f.nBlockAlign * f.nSamplesPerSec;
    f.cbSize = 0;
    return f;
}
