#include "tests/support/gdiplus_spy.h"

#include <doctest.h>

#include <set>
#include <string_view>
#include <tuple>

#include "platform/gdiplus_api.h"
#include "platform/seams.h"

namespace test {
namespace {

// GDI+ hands out the same font family more than once.
std::multiset<const void*> live;

template <auto& function, typename = std::remove_reference_t<decltype(function)>>
struct Spy;

template <auto& function, typename... Arguments>
struct Spy<function, platform::ExternalFunction<Gdiplus::Status WINAPI(Arguments...)>> {
  static inline Gdiplus::Status(WINAPI* real)(Arguments...);

  // A maker gives its object through the last argument; a deleter has no other.
  static Gdiplus::Status WINAPI Call(Arguments... arguments) {
    auto* last = std::get<sizeof...(Arguments) - 1>(std::tuple{arguments...});
    if constexpr (sizeof...(Arguments) == 1) {
      REQUIRE_MESSAGE(live.extract(last), "deleted a GDI+ object that isn't alive");
      return real(arguments...);
    } else {
      const Gdiplus::Status status = real(arguments...);
      if (status == Gdiplus::Ok) live.insert(*last);
      if (static_cast<void*>(&function) == &platform::GdipCreateBitmapFromScan0) ++compositions;
      return status;
    }
  }

  static void* InPlaceOf(void* address) {
    real = reinterpret_cast<decltype(real)>(address);
    return reinterpret_cast<void*>(Call);
  }
};

#define SPY(name) \
  { #name, Spy < platform::name> ::InPlaceOf }
constexpr std::pair<std::string_view, void* (*)(void*)> kSpies[] = {
    SPY(GdipCreateBitmapFromHBITMAP),
    SPY(GdipCreateBitmapFromScan0),
    SPY(GdipLoadImageFromStream),
    SPY(GdipDisposeImage),
    SPY(GdipCreateFromHDC),
    SPY(GdipGetImageGraphicsContext),
    SPY(GdipDeleteGraphics),
    SPY(GdipCreateFont),
    SPY(GdipCreateFontFromDC),
    SPY(GdipDeleteFont),
    SPY(GdipCreateFontFamilyFromName),
    SPY(GdipDeleteFontFamily),
    SPY(GdipCreateStringFormat),
    SPY(GdipDeleteStringFormat),
    SPY(GdipCreatePen1),
    SPY(GdipDeletePen),
    SPY(GdipCreateSolidFill),
    SPY(GdipDeleteBrush)};

FARPROC WINAPI FindWithSpies(HMODULE module, const char* name) {
  auto* address = reinterpret_cast<void*>(GetProcAddress(module, name));
  for (const auto& [spied, inPlaceOf] : kSpies) {
    if (spied == name) address = inPlaceOf(address);
  }
  return reinterpret_cast<FARPROC>(address);
}

}  // namespace

void SpyOnGdiplus() { platform::seams.getProcAddress = FindWithSpies; }

int LiveGdiplusObjects() { return static_cast<int>(live.size()); }

// GetGuiResources says 0 under Wine. A GDI handle's low word is its slot in one table, though, and
// is accepted by itself.
int LiveGdiObjects() {
  int count = 0;
  for (UINT_PTR slot = 1; slot < 4096; ++slot) {
    if (GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0) ++count;
  }
  return count;
}

}  // namespace test
