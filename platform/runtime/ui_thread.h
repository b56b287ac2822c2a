// Handing work to the user-interface thread. Internal to the runtime.
#pragma once

#include <functional>

namespace platform {

// Makes the calling thread the user-interface thread.
void AdoptUiThread();

// Returns when the work is done. Until there is such a thread, the caller's does it.
void RunOnUiThread(const std::function<void()>& work);

}  // namespace platform
