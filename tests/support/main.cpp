#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  // Some tests start the repair, which must never reach a real registry.
  if (!std::getenv("CAMERA_REPAIR_TESTING")) {
    std::fputs("Run the tests with scripts/test.\n", stderr);
    return EXIT_FAILURE;
  }
  return doctest::Context{argc, argv}.run();
}
