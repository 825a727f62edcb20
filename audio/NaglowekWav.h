#pragma once
// The one WAV layout the players accept: a 44-byte RIFF/WAVE header whose
// 16-byte "fmt " chunk (PCM, 2 channels, 44100 Hz, 16 bits) is followed
// directly by the "data" chunk. Pure byte logic, no Windows dependency.

#include <cstddef>
#include <cstdint>

constexpr std::size_t kRozmiarNaglowka = 44;

// True when the header has the accepted layout; rozmiarDanych then holds the
// data chunk's size in bytes. Fields the players never use are not examined.
bool SprawdzNaglowek(const unsigned char (&naglowek)[kRozmiarNaglowka], std::uint32_t& rozmiarDanych);
