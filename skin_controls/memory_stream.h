// A COM stream over a block of global memory.
#pragma once

#include <memory>

#include "platform/bytes.h"
#include "platform/handles.h"

namespace skin {

// Clones share the block, and the last of them to let go frees it. The stream never frees the
// block, and this class never releases the stream: that is for whoever called Open.
class MemoryStream {
 public:
  ~MemoryStream() { Release(); }

  void Release() { Free(); }
  [[nodiscard]] MemoryStream Clone() const { return *this; }

  // Once the last clone has let go, the stream must be neither read nor written.
  void Free() { block_.reset(); }

  // A stream over a copy of the bytes or, without fromData, an empty one that grows as it is
  // written. Null if there is no memory for it.
  IStream* Open(platform::Bytes bytes, bool fromData);

  [[nodiscard]] IStream* GetStream() const { return stream_; }
  [[nodiscard]] std::size_t GetSize() const;
  [[nodiscard]] platform::ByteSet GetData() const;

  // Leaves the block allocated for good, for something that goes on reading the stream.
  void ForgetBlock();

 private:
  std::shared_ptr<platform::UniqueGlobal> block_;
  IStream* stream_ = nullptr;
};

}  // namespace skin
