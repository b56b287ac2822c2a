// What a program can do with its windows and their units. All of it belongs to the user-interface
// thread, except SetUnitProperty.
#pragma once

#include "platform/runtime/properties.h"
#include "platform/runtime/templates.h"

namespace platform {

// Creates the window with its units, raises Created, Moved and Resized, shows it and raises
// FirstActivated. Failure is a fatal runtime error.
void LoadStartWindow(Unit window);

// The same for a window that `parent` owns, but failure is the result. A window that is loaded
// already is only activated.
bool LoadWindow(Unit window, Unit parent);

// Asks the window to close once the running handler has returned.
void DestroyUnit(Unit window);

bool IsUnitCreated(Unit unit);

// Asking for a unit that has no window is a fatal runtime error.
HWND GetUnitWindowHandle(Unit unit);

// A unit that has no window gives its template's position.
int GetUnitProperty(Unit unit, Property property);

// On another thread it returns when the user-interface thread has made the change. It does nothing
// to a unit that has no window.
void SetUnitProperty(Unit unit, Property property, const PropertyValue& value);

void MoveUnit(Unit unit, int left, int top);

// Does the unit's pending painting at once.
void RefreshUnit(Unit unit);

}  // namespace platform
