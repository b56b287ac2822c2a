// The named window properties in which all skin state lives. One that isn't set reads as 0.
#pragma once

#include <bit>

#include "skin_controls/skin_image.h"

namespace skin {

// Any other value makes a skin control that draws nothing.
enum class ControlType { None = 0, Picture = 2, Button = 3, TextBox = 4 };

// Any other value counts as Natural.
enum class Placement { Natural = 0, Stretch = 1, Fit = 2 };

enum class ButtonState { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

// As a text box's fill or border colour: draw none.
inline constexpr COLORREF kNoColor = 0xFFFFFFFF;

template <typename Value>
struct SkinProperty {
  const char* name;

  [[nodiscard]] Value Get(HWND window) const {
    return std::bit_cast<Value>(reinterpret_cast<LONG>(GetPropA(window, name)));
  }
  void Set(HWND window, Value value) const { SetPropA(window, name, std::bit_cast<HANDLE>(value)); }
  void Remove(HWND window) const { RemovePropA(window, name); }
};

// The odd spellings (Overl, Order, Foucs) are the stored names, which callers may use as texts.
namespace prop {

// Every skin control; a layered host has a BackImage too.
inline constexpr SkinProperty<ControlType> kType{"PngControl_Type"};
inline constexpr SkinProperty<SkinImage> kBackImage{"PngControl_BackImage"};
inline constexpr SkinProperty<Placement> kBackType{"PngControl_BackType"};
inline constexpr SkinProperty<int> kToolTips{"Tavik_ToolTips"};

// Text boxes.
inline constexpr SkinProperty<COLORREF> kBackColor{"PngControl_BackColor"};
inline constexpr SkinProperty<int> kBackAlpha{"PngControl_BackAlpha"};
inline constexpr SkinProperty<COLORREF> kBorderColor{"PngControl_OrderColor"};
inline constexpr SkinProperty<int> kBorderAlpha{"PngControl_OrderAlpha"};
inline constexpr SkinProperty<COLORREF> kTextColor{"PngControl_TextColor"};

// Buttons.
inline constexpr SkinProperty<SkinImage> kNormalImage{"PngControl_NormalImage"};
inline constexpr SkinProperty<SkinImage> kOverImage{"PngControl_OverlImage"};
inline constexpr SkinProperty<SkinImage> kDownImage{"PngControl_DownImage"};
inline constexpr SkinProperty<SkinImage> kDisableImage{"PngControl_DisableImage"};
inline constexpr SkinProperty<ButtonState> kDrawState{"Tavik_DrawState"};

// Owner-drawn buttons.
inline constexpr SkinProperty<HBITMAP> kCacheBitmap{"PngControl_CacheBitmap"};
inline constexpr SkinProperty<int> kIsFocused{"PngControl_IsFoucs"};

// The procedure beneath a host's or an owner-drawn button's hook, and beneath a layered control's.
inline constexpr SkinProperty<WNDPROC> kWndProc{"PngControl_WndProc"};
inline constexpr SkinProperty<WNDPROC> kChildWndProc{"PngControl_ChildWndProc"};

// Layered hosts: the id of the running caret timer.
inline constexpr SkinProperty<UINT_PTR> kTime{"PngControl_Time"};

// TavikLoadDialog windows.
inline constexpr SkinProperty<HANDLE> kThread{"Tavik_Thread"};
inline constexpr SkinProperty<SkinImage> kImage{"Tavik_Image"};
inline constexpr SkinProperty<HGLOBAL> kStream{"Tavik_Stream"};
inline constexpr SkinProperty<int> kHitMove{"TavikHitMove"};

}  // namespace prop
}  // namespace skin
