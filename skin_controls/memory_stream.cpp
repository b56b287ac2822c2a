#include "skin_controls/memory_stream.h"

#include <algorithm>

namespace skin {

using namespace platform;

namespace {

UniqueGlobal CopyToGlobal(Bytes bytes) {
  UniqueGlobal block{GlobalAlloc(GMEM_FIXED, bytes.size())};
  if (block && !bytes.empty()) {
    const GlobalBytes target{block};
    if (!target) return {};
    std::ranges::copy(bytes, static_cast<BYTE*>(target));
  }
  return block;
}

}  // namespace

IStream* MemoryStream::Open(Bytes bytes, bool fromData) {
  Free();
  stream_ = nullptr;
  UniqueGlobal block = fromData ? CopyToGlobal(bytes) : UniqueGlobal{GlobalAlloc(GMEM_MOVEABLE, 0)};
  // Given no block, OLE would make one of its own.
  if (block && SUCCEEDED(CreateStreamOnHGlobal(block, FALSE, &stream_))) {
    block_ = std::make_shared<UniqueGlobal>(std::move(block));
  }
  return stream_;
}

std::size_t MemoryStream::GetSize() const { return block_ ? GlobalSize(*block_) : 0; }

ByteSet MemoryStream::GetData() const {
  if (!block_) return {};
  const GlobalBytes locked{*block_};
  const BYTE* data = locked;
  return data ? ByteSet(data, data + GetSize()) : ByteSet{};
}

void MemoryStream::ForgetBlock() {
  if (block_) block_->Detach();
  Free();
}

}  // namespace skin
