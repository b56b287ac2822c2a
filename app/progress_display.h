// The progress frames, which follow the clock, and the finished look, which waits for the repair's
// outcome.
#pragma once

namespace app {

void OnProgressTimer();

// Entry n, from 1, of the skin's frame list.
void ShowProgressFrame(int n);

// True from the finished look on, whatever the outcome.
bool IsDisplayFinished();

}  // namespace app
