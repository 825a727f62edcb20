#pragma once
// The only messages the players write into their status lines.

inline constexpr wchar_t kBrakUrzadzen[] = L"Nie znaleziono urządzeń audio";
inline constexpr wchar_t kInicjacjaNieudana[] = L"Inicjacja nie powiodła się!";
