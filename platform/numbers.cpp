#include "platform/numbers.h"

namespace platform {

float ToFloat(std::wstring_view text) {
  double divisor = text.starts_with(L'-') ? -1 : 1;
  if (text.starts_with(L'-') || text.starts_with(L'+')) text.remove_prefix(1);

  double digits = 0;
  bool inFraction = false;
  for (const wchar_t character : text) {
    if (character >= L'0' && character <= L'9') {
      digits = digits * 10 + (character - L'0');
      if (inFraction) divisor *= 10;
    } else if (character == L'.' && !inFraction) {
      inFraction = true;
    } else {
      break;
    }
  }
  return RoundToFloat(digits / divisor);
}

float RoundToFloat(double value) {
  const volatile auto stored = static_cast<float>(value);
  return stored;
}

}  // namespace platform
