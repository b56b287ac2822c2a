// Raw bytes, owned and borrowed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

using ByteSet = std::vector<std::uint8_t>;
using Bytes = std::span<const std::uint8_t>;

}  // namespace platform
