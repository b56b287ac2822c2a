// Floating-point numbers: comparing them with a tolerance, and reading one from a text.
#pragma once

#include <string_view>

namespace platform {

constexpr bool IsAbove(double a, double b) { return a - b > 1e-7; }
constexpr bool IsBelow(double a, double b) { return IsAbove(b, a); }

// The decimal number at the start of the text, whatever the locale; 0 if there is none.
float ToFloat(std::wstring_view text);

// Rounds for certain, which a cast doesn't: the x87 unit may keep the extra bits in a register.
float RoundToFloat(double value);

}  // namespace platform
