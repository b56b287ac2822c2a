// The forms in which a program describes its windows, their units and its event handlers.
#pragma once

#include <span>

#include "platform/window_geometry.h"

namespace platform {

// Names a window or a unit. The program's templates define the enumerators.
enum class Unit : int;

enum class UnitType { Button, Timer, PicBox, TransLabel, CartoonBox, CartoonObject };

enum UnitFlags : unsigned { kHidden = 0, kVisible = 1, kTabStop = 2 };

struct UnitTemplate {
  Unit id;
  UnitType type;
  Box box;
  unsigned flags = kHidden;
  const wchar_t* caption = L"";
  COLORREF textColor = 0;
};

// Every window is borderless, centred on the screen and shown when it is loaded. It is in the
// taskbar unless it is loaded with an owner.
struct WindowTemplate {
  Unit id;
  SIZE size;
  bool dragBySurface;
  bool closeOnEsc;
  std::span<const UnitTemplate> units;
};

enum class Event { Created, Moved, Resized, FirstActivated, Clicked, Tick };

struct EventBinding {
  Unit unit;
  Event event;
  void (*handler)();
};

}  // namespace platform
