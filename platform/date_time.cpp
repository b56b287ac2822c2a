#include "platform/date_time.h"

#include <chrono>
#include <cmath>

#include "platform/seams.h"

namespace platform {
namespace {

constexpr double kSecondsPerDay = 86400;

// Keeps a whole second that the division into days left a hair short from being cut off.
constexpr double kRoundingAllowance = 5.787037037037037e-6;

}  // namespace

DateTime CurrentDateTime() {
  using namespace std::chrono;
  SYSTEMTIME now{};
  seams.getLocalTime(&now);
  const days date = sys_days{year{now.wYear} / now.wMonth / now.wDay} - sys_days{1899y / 12 / 30};
  const int second = (now.wHour * 60 + now.wMinute) * 60 + now.wSecond;
  return static_cast<double>(date.count()) + second / kSecondsPerDay;
}

double DateTimeInterval(DateTime a, DateTime b) {
  return std::trunc((a - b) * kSecondsPerDay + kRoundingAllowance);
}

}  // namespace platform
