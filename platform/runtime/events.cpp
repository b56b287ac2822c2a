#include "platform/runtime/events.h"

#include <atomic>

namespace platform {
namespace {

std::span<const EventBinding> boundEvents;
std::atomic<int> reasonsToWithhold = 0;

}  // namespace

void BindEvents(std::span<const EventBinding> bindings) { boundEvents = bindings; }

void RaiseEvent(Unit unit, Event event) {
  if (reasonsToWithhold > 0) return;
  for (const EventBinding& binding : boundEvents) {
    if (binding.unit == unit && binding.event == event) binding.handler();
  }
}

void StopEvents() { ++reasonsToWithhold; }

EventsWithheld::EventsWithheld() { ++reasonsToWithhold; }
EventsWithheld::~EventsWithheld() { --reasonsToWithhold; }

}  // namespace platform
