#pragma once
// The exception that the framework shows to the user, and numbers as text.

#include "Classes.h"

#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(const String& Msg) : Message(Msg) {}
    const char* what() const noexcept override { return "Exception"; }

    String Message;
};

// Decimal digits with a leading minus for negative values. Made here rather
// than with the C library's formatted output, which would bring its whole
// floating-point printing into the program for one integer.
String IntToStr(int Value);
