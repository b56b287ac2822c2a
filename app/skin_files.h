// The skin folder beside the exe, whose files replace the built-in images when all are there.
#pragma once

#include "platform/bytes.h"

namespace app {

// A file's one-based position in skinFileData.
enum class SkinFile {
  StartBackground = 1,
  StartNormal = 2,
  StartOver = 3,
  StartDown = 4,
  XNormal = 5,
  XOver = 6,
  XDown = 7,
  Repairing = 8,
  FirstFrame = 9,
  CloseNormal = 21,
  CloseOver = 22,
  CloseDown = 23,
  FinishBackground = 24,
};

// Appends the files to skinFileData, up to the first that is missing or empty, and sets
// skinFromFiles.
void ReadSkinFolder();

// The file with the file skin, and the built-in image otherwise.
platform::Bytes SkinBytes(SkinFile file, platform::Bytes builtin);

// Entry n, from 1, of the current skin's progress frames.
platform::Bytes FrameBytes(int n);

}  // namespace app
