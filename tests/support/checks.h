// doctest, taught to print what these tests compare.
#pragma once

#include <doctest.h>

#include <ostream>
#include <string>

#include "platform/window_geometry.h"

namespace platform {

inline std::ostream& operator<<(std::ostream& out, Box box) {
  return out << box.left << ',' << box.top << ' ' << box.width << 'x' << box.height;
}

}  // namespace platform
