// One small owner for each kind of Windows handle.
#pragma once

#include <utility>

#include "platform/win32.h"

namespace platform {

// Holds a handle or null, and gives it to `close` when it dies.
template <typename Handle, auto& close>
class Owned {
 public:
  Owned() = default;
  explicit Owned(Handle handle) : handle_{handle} {}
  Owned(Owned&& other) noexcept : handle_{other.Detach()} {}
  Owned& operator=(Owned other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Owned() {
    if (handle_) close(handle_);
  }

  operator Handle() const { return handle_; }
  Handle Detach() { return std::exchange(handle_, nullptr); }

  // The out-argument for a function that makes a handle, perhaps of a derived kind. The owner has
  // it at the end of the statement.
  template <typename Made = Handle>
  auto Out() {
    struct Receiver {
      Owned& owner;
      Made made = nullptr;
      operator Made*() { return &made; }
      ~Receiver() { owner = Owned{made}; }
    };
    return Receiver{*this};
  }

 private:
  Handle handle_ = nullptr;
};

using UniqueHandle = Owned<HANDLE, CloseHandle>;
using UniqueGlobal = Owned<HGLOBAL, GlobalFree>;
using UniqueBitmap = Owned<HBITMAP, DeleteObject>;
using UniqueBrush = Owned<HBRUSH, DeleteObject>;
using UniqueFont = Owned<HFONT, DeleteObject>;

class MemoryDC : public Owned<HDC, DeleteDC> {
 public:
  explicit MemoryDC(HDC compatibleWith) : Owned{CreateCompatibleDC(compatibleWith)} {}
};

// The base of what is undone at the end of its scope, and so is neither copied nor moved.
class Scoped {
 public:
  Scoped() = default;
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;
};

class WindowDC : Scoped {
 public:
  explicit WindowDC(HWND window) : window_{window}, dc_{GetWindowDC(window)} {}
  ~WindowDC() { ReleaseDC(window_, dc_); }
  operator HDC() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

class PaintDC : Scoped {
 public:
  explicit PaintDC(HWND window) : window_{window} { BeginPaint(window, &paint_); }
  ~PaintDC() { EndPaint(window_, &paint_); }
  operator HDC() const { return paint_.hdc; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
};

class ScopedSelection : Scoped {
 public:
  ScopedSelection(HDC dc, HGDIOBJ object) : dc_{dc}, previous_{SelectObject(dc, object)} {}
  ~ScopedSelection() { SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// The bytes of a global memory block; null if the block can't be locked.
class GlobalBytes : Scoped {
 public:
  explicit GlobalBytes(HGLOBAL block) : block_{block}, data_{GlobalLock(block)} {}
  ~GlobalBytes() {
    if (data_) GlobalUnlock(block_);
  }
  operator BYTE*() const { return static_cast<BYTE*>(data_); }

 private:
  HGLOBAL block_;
  void* data_;
};

}  // namespace platform
