// Folders and whole files.
#pragma once

#include <string>

#include "platform/bytes.h"

namespace platform {

// Without a trailing backslash.
std::wstring GetProgramDirectory();

enum class SpecialFolder { Windows = 9 };

// With a trailing backslash; empty if Windows doesn't tell.
std::wstring GetSpecialFolder(SpecialFolder folder);

// True for a folder too.
bool FileExists(const std::wstring& path);

// Empty if the file can't be read whole.
ByteSet ReadFileBytes(const std::wstring& path);

}  // namespace platform
