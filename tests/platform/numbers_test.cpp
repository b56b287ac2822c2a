#include "platform/numbers.h"

#include "tests/support/checks.h"

using namespace platform;

TEST_CASE("ToFloat reads the decimal number at the start of a text") {
  const std::pair<const wchar_t*, double> cases[] = {
      {L"5.1", 5.099999904632568}, {L"10.0.19", 10}, {L"-2.5x", -2.5}, {L"", 0}, {L"v6", 0}};
  for (const auto& row : cases)
    CHECK(ToFloat(row.first) == doctest::Approx{row.second}.epsilon(1e-12));
}
