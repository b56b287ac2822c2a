// Delivery of events to the program's handlers. Internal to the runtime.
#pragma once

#include "platform/handles.h"
#include "platform/runtime/templates.h"

namespace platform {

void BindEvents(std::span<const EventBinding> bindings);

void RaiseEvent(Unit unit, Event event);

// For good; from any thread.
void StopEvents();

// Events that are raised while one of these lives are dropped.
class EventsWithheld : Scoped {
 public:
  EventsWithheld();
  ~EventsWithheld();
};

}  // namespace platform
