// The local clock, to the whole second.
#pragma once

namespace platform {

// Days since the OLE epoch, 1899-12-30.
using DateTime = double;

DateTime CurrentDateTime();

// a minus b in whole seconds.
double DateTimeInterval(DateTime a, DateTime b);

}  // namespace platform
