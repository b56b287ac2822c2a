// A unit inside a window. As it stands it serves for the Button, which Windows draws, and for the
// two cartoon kinds, which do nothing. Internal to the runtime.
#pragma once

#include "platform/runtime/unit_object.h"

namespace platform {

class ChildUnit : public UnitObject {
 public:
  explicit ChildUnit(const UnitTemplate& stored)
      : UnitObject{stored.id, stored.box}, stored_{stored} {}

  // The unit starts from its template's settings each time.
  virtual bool Create(HWND parent);

 protected:
  [[nodiscard]] const UnitTemplate& Stored() const { return stored_; }

  // Units paint no background, so the window has to paint beneath them first.
  void Repaint() const;

 private:
  const UnitTemplate& stored_;
};

}  // namespace platform
