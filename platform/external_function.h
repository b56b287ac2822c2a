// Functions that not every Windows has. They are found by name on first use, so that the exe
// starts anywhere and can say what is missing.
#pragma once

#include <atomic>

#include "platform/win32.h"

namespace platform {

// Null if the library can't be loaded or lacks the function.
void* FindExternalFunction(const wchar_t* library, const char* name);
[[noreturn]] void RaiseMissingFunction(const wchar_t* library, const char* name);

template <typename Signature>
class ExternalFunction;

template <typename Result, typename... Arguments>
class ExternalFunction<Result WINAPI(Arguments...)> {
 public:
  constexpr ExternalFunction(const wchar_t* library, const char* name)
      : library_{library}, name_{name} {}

  bool Exists() {
    if (!address_) address_ = FindExternalFunction(library_, name_);
    return address_ != nullptr;
  }

  // Calling a function that doesn't exist is a fatal runtime error.
  Result operator()(Arguments... arguments) {
    if (!Exists()) RaiseMissingFunction(library_, name_);
    return reinterpret_cast<Result(WINAPI*)(Arguments...)>(address_.load())(arguments...);
  }

 private:
  const wchar_t* library_;
  const char* name_;
  std::atomic<void*> address_ = nullptr;
};

}  // namespace platform

// Defines the callable `name`, typed like the function of that name which `scope` declares.
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are names, not expressions.
#define EXTERNAL_FUNCTION(library, scope, name) \
  inline constinit ::platform::ExternalFunction<decltype(scope::name)> name { library, #name }
// NOLINTEND(bugprone-macro-parentheses)
