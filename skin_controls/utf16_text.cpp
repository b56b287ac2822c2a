#include "skin_controls/utf16_text.h"

#include "platform/win32.h"

namespace skin {

std::vector<wchar_t> TextToUtf16(const std::string& text) {
  const int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
  std::vector<wchar_t> converted(length);
  MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, converted.data(), length);
  return converted;
}

}  // namespace skin
