#include "skin_controls/text_objects.h"

#include "tests/skin_controls/host_fixture.h"

using namespace test;

namespace {

template <typename Object>
void CheckSharing(void (*create)(Object&)) {
  for (const bool cloneGoesFirst : {false, true}) {
    Object object;
    create(object);
    create(object);
    Object clone = object.Clone();
    CHECK(clone.GetHandle() == object.GetHandle());

    (cloneGoesFirst ? clone : object).Free();
    CHECK(LiveGdiplusObjects() == 1);
    (cloneGoesFirst ? object : clone).Adopt(nullptr);
    CHECK(LiveGdiplusObjects() == 0);
  }
}

}  // namespace

TEST_CASE_FIXTURE(Skin, "each text handle is deleted exactly once, by the last clone") {
  CheckSharing<SkinFont>([](SkinFont& font) { font.Create(kFace, 12, 0, Gdiplus::UnitPixel); });
  CheckSharing<SkinStringFormat>([](SkinStringFormat& format) { format.Create(); });
  CheckSharing<SkinFontFamily>([](SkinFontFamily& family) { family.CreateFromName(kFace); });
}

TEST_CASE_FIXTURE(Skin, "a GDI font gives its size in pixels and only the exact style values") {
  const struct {
    int height, weight, italic, lines, style;
  } cases[] = {{-12, 400, 0, 0, 0},
               {12, 600, 0, 0, 1},
               {-16, 700, 1, 1, 15},
               {-12, 800, 1, 0, 2},
               {-12, 400, 255, 2, 0}};
  for (const auto& row : cases) {
    const UniqueFont source{CreateFontA(row.height, 0, 0, 0, row.weight, row.italic, row.lines,
                                        row.lines, DEFAULT_CHARSET, 0, 0, 0, 0, kFace)};
    SkinFont font;
    REQUIRE(font.FromHFont(source) != nullptr);
    int style = -1;
    float size = 0;
    Gdiplus::Unit unit{};
    font.GetStyle(style);
    font.GetSize(size);
    font.GetUnit(unit);
    CHECK(style == row.style);
    CHECK(size == std::abs(row.height));
    CHECK(unit == Gdiplus::UnitPixel);
  }
}

TEST_CASE_FIXTURE(Host, "no GDI font leaves the held font alone, but an unknown family drops it") {
  const WindowDC dc{host};
  const ScopedSelection selection{dc, GetStockObject(DEFAULT_GUI_FONT)};
  SkinFont font;
  REQUIRE(font.FromDC(dc) == Gdiplus::Ok);
  CHECK(font.FromWindow(host) == nullptr);
  float height = 0;
  CHECK(font.GetHeight(nullptr, height) == Gdiplus::Ok);
  CHECK(height > 0);

  CHECK(font.Create("No Such Family", 12, 0, Gdiplus::UnitPixel) != Gdiplus::Ok);
  CHECK(font.GetHandle() == nullptr);
  CHECK(LiveGdiplusObjects() == 0);
}
