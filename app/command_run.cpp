#include "app/command_run.h"

#include <algorithm>

#include "platform/processes.h"
#include "platform/threads.h"

namespace app {

using namespace platform;

constexpr std::chrono::milliseconds kPause{200};

void CommandRun::Start(const std::wstring& commandLine, ExitCode exitCode) {
  UniqueHandle process = RunCommandLine(commandLine);
  if (!process) {
    allStarted_ = false;
  } else if (exitCode == ExitCode::MustBeZero) {
    judged_.push_back(std::move(process));
  }
  Delay(kPause);
}

bool CommandRun::WaitForOutcome() const {
  return allStarted_ && std::ranges::all_of(judged_, WaitForSuccess);
}

}  // namespace app
