#include "skin_controls/memory_stream.h"

#include "tests/support/checks.h"

using namespace platform;
using skin::MemoryStream;

namespace {

const ByteSet kBytes{1, 2, 3, 4, 5};

}  // namespace

TEST_CASE("a memory stream reads a copy of its bytes, or grows as it is written") {
  MemoryStream memory;
  IStream* stream = memory.Open(ByteSet{kBytes}, true);
  REQUIRE(stream == memory.GetStream());
  ByteSet read(8);
  ULONG count = 0;
  stream->Read(read.data(), read.size(), &count);
  read.resize(count);
  CHECK(read == kBytes);

  stream = memory.Open(kBytes, false);
  CHECK(memory.GetData().empty());
  stream->Write(kBytes.data(), kBytes.size(), nullptr);
  CHECK(memory.GetSize() == kBytes.size());
  CHECK(memory.GetData() == kBytes);
}

TEST_CASE("the last of the clones frees the block, and neither they nor the stream free it again") {
  for (const bool cloneGoesFirst : {false, true}) {
    MemoryStream memory;
    IStream* stream = memory.Open({}, false);
    stream->Write(kBytes.data(), kBytes.size(), nullptr);
    HGLOBAL block = nullptr;
    GetHGlobalFromStream(stream, &block);
    MemoryStream clone = memory.Clone();
    MemoryStream& first = cloneGoesFirst ? clone : memory;
    MemoryStream& last = cloneGoesFirst ? memory : clone;

    first.Free();
    CHECK(last.GetData() == kBytes);
    last.Free();
    CHECK(GlobalFlags(block) == GMEM_INVALID_HANDLE);

    // Windows hands the freed handle out again, so a second free would hit this block.
    const UniqueGlobal successor{GlobalAlloc(GMEM_MOVEABLE, 7)};
    REQUIRE(static_cast<HGLOBAL>(successor) == block);
    first.Release();
    last.Release();
    stream->Release();
    CHECK(GlobalSize(successor) == 7);
  }
}

TEST_CASE("a memory stream that gets no memory ends with no stream") {
  MemoryStream memory;
  memory.Open(kBytes, true);
  CHECK(memory.Open(Bytes{kBytes.data(), 0x7FFF0000}, true) == nullptr);
  CHECK(memory.GetStream() == nullptr);
  CHECK(memory.GetSize() == 0);
}
