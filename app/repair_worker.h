// The thread that runs the repair and ends with its outcome.
#pragma once

namespace app {

// Starts the worker, once, and returns at once: the worker needs this thread to be free.
void OnStartClicked();

// Ends a worker that hasn't finished, which fails the repair.
void ForceEndRepair();

}  // namespace app
