#pragma once
// The exception that the framework shows to the user.

#include "Classes.h"

#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(const String& Msg) : Message(Msg) {}
    const char* what() const noexcept override { return "Exception"; }

    String Message;
};
