#include "platform/files.h"

#include <exception>

#include "platform/handles.h"
#include "platform/seams.h"

namespace platform {
namespace {

constexpr DWORD kLongestPath = 32768;

HANDLE NullIfInvalid(HANDLE handle) { return handle == INVALID_HANDLE_VALUE ? nullptr : handle; }

}  // namespace

std::wstring GetProgramDirectory() {
  std::wstring path(kLongestPath, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), kLongestPath));
  return path.substr(0, path.rfind(L'\\'));
}

std::wstring GetSpecialFolder(SpecialFolder /*folder*/) {
  wchar_t buffer[MAX_PATH];
  const UINT length = seams.getWindowsDirectory(buffer, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return {};
  std::wstring path{buffer, length};
  if (!path.ends_with(L'\\')) path += L'\\';
  return path;
}

bool FileExists(const std::wstring& path) {
  WIN32_FIND_DATAW entry{};
  const Owned<HANDLE, FindClose> search{NullIfInvalid(FindFirstFileW(path.c_str(), &entry))};
  return search != nullptr;
}

ByteSet ReadFileBytes(const std::wstring& path) {
  const UniqueHandle file{NullIfInvalid(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                    nullptr, OPEN_EXISTING, 0, nullptr))};
  LARGE_INTEGER size{};
  if (!file || !GetFileSizeEx(file, &size) || size.HighPart != 0) return {};

  ByteSet bytes;
  try {
    bytes.resize(size.LowPart);
  } catch (const std::exception&) {
    return {};  // Larger than a 32-bit process can hold.
  }
  DWORD read = 0;
  if (!ReadFile(file, bytes.data(), size.LowPart, &read, nullptr) || read != size.LowPart) {
    return {};
  }
  return bytes;
}

}  // namespace platform
