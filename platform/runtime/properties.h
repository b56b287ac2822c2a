// The properties of windows and units, and their values.
#pragma once

#include <string>
#include <variant>

#include "platform/bytes.h"
#include "platform/win32.h"

namespace platform {

// The numbers from 8 on are each unit type's own, so two types may use the same one.
enum class Property {
  Left = 0,          // int, only read
  Top = 1,           // int, read and written
  Visible = 5,       // bool
  Disabled = 6,      // bool
  Caption = 8,       // text; window and TransLabel
  Period = 9,        // int, in ms; Timer
  Picture = 10,      // the Bytes of a PNG that is built into the program; PicBox
  Font = 10,         // FontFaceName or FontSize; TransLabel
  BackColor = 11,    // COLORREF; window
  WindowState = 12,  // int, only read; window
};

inline constexpr int kWindowNormal = 0;
inline constexpr int kWindowMinimized = 2;

struct FontFaceName {
  std::wstring name;
};

struct FontSize {
  int points;
};

using PropertyValue =
    std::variant<bool, int, COLORREF, std::wstring, Bytes, FontFaceName, FontSize>;

constexpr COLORREF MakeColorValue(BYTE red, BYTE green, BYTE blue) { return RGB(red, green, blue); }

}  // namespace platform
