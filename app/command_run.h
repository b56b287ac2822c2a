// Starting commands one after another without waiting for them, and judging them afterwards.
#pragma once

#include <string>
#include <vector>

#include "platform/handles.h"

namespace app {

class CommandRun {
 public:
  enum class ExitCode { Ignored, MustBeZero };

  // Pauses afterwards. A command that can't be started fails the run, but doesn't stop it.
  void Start(const std::wstring& commandLine, ExitCode exitCode);

  // Waits for the commands whose exit codes count; true if the run succeeded.
  [[nodiscard]] bool WaitForOutcome() const;

 private:
  bool allStarted_ = true;
  std::vector<platform::UniqueHandle> judged_;
};

}  // namespace app
