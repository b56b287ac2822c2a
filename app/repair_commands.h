// The commands that make up a repair, and the system folders that they are run from.
#pragma once

#include <string>
#include <vector>

#include "platform/handles.h"

namespace app {

// Fills system32Dir and sysWow64Dir.
void InitSystemPaths();

// Starts commands one after another without waiting for them, and judges them afterwards.
class CommandRun {
 public:
  enum class ExitCode { Ignored, MustBeZero };

  // A command that can't be started fails the run, but doesn't stop it.
  void Start(const std::wstring& commandLine, ExitCode exitCode);

  // Waits for the commands whose exit codes count.
  [[nodiscard]] bool WaitForOutcome() const;

 private:
  bool allStarted_ = true;
  std::vector<platform::UniqueHandle> judged_;
};

CommandRun RepairOn32Bit();

// Needs file-system redirection switched off.
CommandRun RepairOn64Bit();

}  // namespace app
