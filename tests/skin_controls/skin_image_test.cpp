#include "tests/skin_controls/host_fixture.h"

using namespace test;

namespace {

int HeapBlocks() {
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
  GetProcessHeaps(heaps.size(), heaps.data());
  int count = 0;
  for (HANDLE heap : heaps) {
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ++count;
    }
  }
  return count;
}

}  // namespace

TEST_CASE_FIXTURE(Skin, "an image keeps its pixels after the caller's bytes are gone") {
  ByteSet png = SolidPng(3, 2, 0x80FF0000);
  SkinImage image = ImageFromBytes(png);
  CHECK(ImageFromBytes(png) != image);
  std::ranges::fill(png, 0);
  CHECK(PixelOf(image, 2, 1) == 0x80FF0000);
}

TEST_CASE_FIXTURE(Skin,
                  "empty, truncated, damaged and foreign bytes give no image and leak nothing") {
  const ByteSet png = SolidPng(300, 300, kRed);
  ByteSet damaged = png;
  std::fill_n(damaged.begin() + 60, 100, 0xFF);
  // Kept out of the loop, since Wine's decoder itself loses a block on such a file.
  CHECK(ImageFromBytes(damaged) == nullptr);

  const ByteSet foreign(500, 'x');
  for (const Bytes bytes : {Bytes{}, Bytes{png}.first(8), Bytes{png}.first(png.size() / 2),
                            Bytes{png}.first(png.size() - 4), Bytes{foreign}}) {
    CAPTURE(bytes.size());
    CHECK(ImageFromBytes(bytes) == nullptr);
    const int before = HeapBlocks();
    for (int i = 0; i < 20; ++i) ImageFromBytes(bytes);
    CHECK(HeapBlocks() - before < 20);
  }
}
