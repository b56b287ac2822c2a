// A top-level window with its units: loading, events, dragging, Esc and Tab. Internal to the
// runtime.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/child_unit.h"

namespace platform {

class TopWindow : public UnitObject {
 public:
  explicit TopWindow(const WindowTemplate& stored) : UnitObject{stored.id, {}}, stored_{stored} {}

  static bool AnyLoaded() { return loadedCount_ > 0; }

  void AddUnit(std::unique_ptr<ChildUnit> unit) { units_.push_back(std::move(unit)); }
  [[nodiscard]] std::span<const std::unique_ptr<ChildUnit>> Units() const { return units_; }
  [[nodiscard]] COLORREF BackColor() const;

  bool Load(HWND owner);

  // For a key that is pressed in the window or one of its units; true if the key is used up.
  bool OnKeyDown(WPARAM key);

  [[nodiscard]] int Get(Property property) const override;
  void Set(Property property, const PropertyValue& value) override;

 private:
  bool Create(HWND owner);
  void Show();
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  [[nodiscard]] bool ActivateOwnerInstead() const;
  void EraseBackground(HDC dc) const;
  void OnButtonClicked(HWND button) const;
  void DragBySurface(UINT message, LPARAM position);

  static inline int loadedCount_ = 0;

  const WindowTemplate& stored_;
  std::vector<std::unique_ptr<ChildUnit>> units_;
  std::optional<COLORREF> backColor_;
  std::optional<POINTS> grabbedAt_;
};

}  // namespace platform
