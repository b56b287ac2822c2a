#include "platform/runtime/unit_registry.h"

#include "platform/runtime/pic_box.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/timer_unit.h"
#include "platform/runtime/trans_label.h"

namespace platform {
namespace {

std::vector<std::unique_ptr<TopWindow>> windows;

std::unique_ptr<ChildUnit> MakeUnit(const UnitTemplate& stored, const TopWindow& window) {
  switch (stored.type) {
    case UnitType::Timer:
      return std::make_unique<TimerUnit>(stored);
    case UnitType::PicBox:
      return std::make_unique<PicBox>(stored, window);
    case UnitType::TransLabel:
      return std::make_unique<TransLabel>(stored);
    default:
      return std::make_unique<ChildUnit>(stored);
  }
}

}  // namespace

void LoadTemplates(std::span<const WindowTemplate> templates) {
  for (const WindowTemplate& stored : templates) {
    TopWindow& window = *windows.emplace_back(std::make_unique<TopWindow>(stored));
    for (const UnitTemplate& unit : stored.units) window.AddUnit(MakeUnit(unit, window));
  }
}

UnitObject& FindUnit(Unit id) {
  for (const auto& window : windows) {
    for (const auto& unit : window->Units()) {
      if (unit->Id() == id) return *unit;
    }
  }
  return FindTopWindow(id);
}

TopWindow& FindTopWindow(Unit id) {
  for (const auto& window : windows) {
    if (window->Id() == id) return *window;
  }
  RaiseMissingUnit();
}

TopWindow* TopWindowFromHandle(HWND handle) {
  for (const auto& window : windows) {
    if (handle && window->Handle() == handle) return window.get();
  }
  return nullptr;
}

void DestroyAllWindows() {
  for (const auto& window : windows) {
    if (window->Handle()) DestroyWindow(window->Handle());
  }
}

}  // namespace platform
