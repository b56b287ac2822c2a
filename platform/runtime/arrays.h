// Access by one-based position, where one outside the array is a fatal runtime error.
#pragma once

#include <iterator>
#include <utility>

#include "platform/runtime/runtime_error.h"

namespace platform {

inline void CheckPosition(int position, std::size_t count) {
  if (position < 1) RaiseRuntimeError(4, L"数组成员引用下标必须大于等于1");
  if (std::cmp_greater(position, count)) RaiseRuntimeError(1, L"数组成员引用下标超出定义范围");
}

template <typename Array>
const auto& ElementAt(const Array& array, int position) {
  CheckPosition(position, std::size(array));
  return array[position - 1];
}

}  // namespace platform
