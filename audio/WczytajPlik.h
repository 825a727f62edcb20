#pragma once
// Loads one WAV file of the accepted layout into a new DirectSound buffer.

#include <windows.h>
#include <dsound.h>
#include <wrl/client.h>

#include <string>

// Reads plik, checks its header and that the file holds as much data as the
// header claims, creates a secondary buffer of exactly the data size on
// obiektDS, stores it in bufor and reads every sample byte straight into it;
// a lock that hands out less than the whole buffer fails the load.
// False at the first failing step; a buffer already stored in bufor stays
// there.
bool WczytajPlik(const std::wstring& plik, IDirectSound8* obiektDS,
                 Microsoft::WRL::ComPtr<IDirectSoundBuffer8>& bufor);
