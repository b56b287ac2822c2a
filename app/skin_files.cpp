#include "app/skin_files.h"

#include "app/globals.h"
#include "platform/files.h"
#include "platform/runtime/arrays.h"
#include "resources/builtin_images.h"

namespace app {

using namespace platform;

namespace {

// In the order of SkinFile.
// clang-format off
constexpr const wchar_t* skinFileNames[] = {
    L"background1.png",
    L"button_start1.png", L"button_start2.png", L"button_start3.png",
    L"button_x1.png",     L"button_x2.png",     L"button_x3.png",
    L"button_repair.png",
    L"progress01.png",    L"progress02.png",    L"progress03.png",    L"progress04.png",
    L"progress05.png",    L"progress06.png",    L"progress07.png",    L"progress08.png",
    L"progress09.png",    L"progress10.png",    L"progress11.png",    L"progress12.png",
    L"button_end1.png",   L"button_end2.png",   L"button_end3.png",
    L"background2.png",
};
// clang-format on
static_assert(std::size(skinFileNames) == static_cast<int>(SkinFile::FinishBackground));

constexpr std::size_t kFrameFileCount = 12;

}  // namespace

void ReadSkinFolder() {
  // What an incomplete reading left was never used, and would shift every position.
  if (skinFileData.size() < std::size(skinFileNames)) skinFileData.clear();

  skinFromFiles = false;
  const std::wstring folder = GetProgramDirectory() + L"\\skin\\";
  for (const wchar_t* name : skinFileNames) {
    const std::wstring path = folder + name;
    if (!FileExists(path)) return;
    ByteSet bytes = ReadFileBytes(path);
    if (bytes.empty()) return;
    skinFileData.push_back(std::move(bytes));
  }
  skinFromFiles = true;
}

Bytes SkinBytes(SkinFile file, Bytes builtin) {
  return skinFromFiles ? ElementAt(skinFileData, static_cast<int>(file)) : builtin;
}

Bytes FrameBytes(int n) {
  if (!skinFromFiles) return ElementAt(resources::builtinFrameList, n);
  CheckPosition(n, kFrameFileCount);
  return ElementAt(skinFileData, static_cast<int>(SkinFile::FirstFrame) + n - 1);
}

}  // namespace app
