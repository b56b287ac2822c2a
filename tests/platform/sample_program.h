// A small program for the runtime to run, whose handlers write down their events.
#pragma once

#include "platform/runtime/program.h"
#include "platform/runtime/units.h"
#include "tests/support/checks.h"
#include "tests/support/child_process.h"
#include "tests/support/windows.h"

enum class platform::Unit : int { Main, First, Clock, Hidden, Second, Third, Owned, Picture };

namespace test {

using namespace platform;

inline std::string events;

inline void Note(const std::string& event) {
  events += event + ' ';
  Report(event);
}

inline void NoteActivation() {
  const bool shown = IsWindowVisible(GetUnitWindowHandle(Unit::Main)) &&
                     IsWindowVisible(GetUnitWindowHandle(Unit::Owned));
  Note(shown ? "activated" : "activated-unseen");
}

inline void CreateMain() {
  Note("created");
  LoadWindow(Unit::Owned, Unit::Main);
}

inline constexpr UnitTemplate kMainUnits[] = {
    {Unit::First, UnitType::Button, {10, 10, 40, 20}, kVisible | kTabStop},
    {Unit::Clock, UnitType::Timer, {0, 0, 26, 26}},
    {Unit::Hidden, UnitType::CartoonBox, {0, 0, 32, 32}, kHidden | kTabStop},
    {Unit::Second, UnitType::Button, {10, 40, 40, 20}, kVisible | kTabStop},
    {Unit::Third, UnitType::Button, {10, 70, 40, 20}, kVisible | kTabStop},
};
inline constexpr UnitTemplate kOwnedUnits[] = {
    {Unit::Picture, UnitType::PicBox, {10, 10, 20, 20}, kVisible},
};
inline constexpr WindowTemplate kWindows[] = {
    {Unit::Main, {300, 200}, true, true, kMainUnits},
    {Unit::Owned, {60, 60}, false, true, kOwnedUnits},
};
inline constexpr EventBinding kBindings[] = {
    {Unit::Main, Event::Created, CreateMain},
    {Unit::Main, Event::Moved, [] { Note("moved"); }},
    {Unit::Main, Event::Resized, [] { Note("resized"); }},
    {Unit::Main, Event::FirstActivated, NoteActivation},
    {Unit::Owned, Event::Created, [] { Note("owned-created"); }},
    {Unit::First, Event::Clicked, [] { Note("clicked"); }},
    {Unit::Clock, Event::Tick, [] { Note("tick"); }},
};

inline void StartSample() {
  InitialiseRuntime(kWindows, kBindings);
  LoadStartWindow(Unit::Main);
}

}  // namespace test
