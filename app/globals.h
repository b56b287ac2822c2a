// The program's state. It belongs to the user-interface thread, except where a comment says that
// the repair worker shares it.
#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "skin_controls/png_control.h"
#include "skin_controls/png_window.h"

namespace app {

inline std::optional<skin::PngWindow> skinWindow;
inline std::optional<skin::PngControl> startButton;  // The worker gives it the repairing image.
inline std::optional<skin::PngControl> closeButton;
inline std::optional<skin::PngControl> xCloseButton;
inline std::optional<skin::PngControl> progressButton;

// With skinFromFiles, the first 24 entries are one complete reading of the skin folder. The worker
// reads the bytes of one, which stay in place when more entries are appended.
inline std::vector<platform::ByteSet> skinFileData;
inline bool skinFromFiles = false;

// With a trailing backslash, or empty if the Windows directory is unknown. The worker reads them.
inline std::wstring system32Dir;
inline std::wstring sysWow64Dir;

// Never closed, so it also tells that a repair has been started.
inline HANDLE repairThreadHandle = nullptr;

// The worker writes the time and then sets the flag; the timer reads the flag and then the time.
inline platform::DateTime repairStartTime = 0;
inline std::atomic<bool> progressRunning = false;

// Leaves Pending once: as the worker's last act, or when the worker is ended by force.
enum class RepairOutcome { Pending, Succeeded, Failed };
inline std::atomic<RepairOutcome> repairOutcome = RepairOutcome::Pending;

// The last frame shown.
inline int progressFrame = 0;

inline bool wasMinimized = false;

void InitGlobals();

// The exit routine. What a running worker reads is left for the end of the process to reclaim.
void FreeGlobals();

}  // namespace app
