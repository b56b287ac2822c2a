// A started skin library with a real, borderless host window to put controls on.
#pragma once

#include <algorithm>
#include <vector>

#include "skin_controls/composition.h"
#include "skin_controls/png_control.h"
#include "skin_controls/png_window.h"
#include "skin_controls/skin_module.h"
#include "skin_controls/subclassing.h"
#include "skin_controls/window_style.h"
#include "tests/support/checks.h"
#include "tests/support/gdiplus_spy.h"
#include "tests/support/pictures.h"
#include "tests/support/windows.h"

namespace test {

using namespace platform;
using namespace skin;

// The font that the scripts install.
inline constexpr char kFace[] = "WenQuanYi Micro Hei";

inline SkinImage Solid(int width, int height, ARGB color) {
  return ImageFromBytes(SolidPng(width, height, color));
}

template <typename Value>
LONG AsLong(Value value) {
  return std::bit_cast<LONG>(value);
}

struct Skin {
  Skin() {
    SpyOnGdiplus();
    SkinModuleStart();
  }
};

struct Host : Skin {
  static constexpr Box kWhole{0, 0, 200, 120};

  // The messages that have reached the host's own procedure.
  static inline std::vector<UINT> heard;

  static LRESULT CALLBACK OwnProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    heard.push_back(message);
    return DefWindowProcA(window, message, wParam, lParam);
  }

  // White, and away from the mouse pointer.
  static HWND MakeHost() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = OwnProc;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = "TestHost";
    RegisterClassA(&windowClass);
    SetCursorPos(0, 0);
    return CreateWindowExA(WS_EX_TOOLWINDOW, "TestHost", "", WS_POPUP | WS_CLIPCHILDREN, 100, 100,
                           kWhole.width, kWhole.height, nullptr, nullptr, nullptr, nullptr);
  }

  static HWND AddChild(HWND parent, const char* className, Box box, DWORD style = WS_VISIBLE) {
    return CreateWindowExA(0, className, "", WS_CHILD | WS_CLIPSIBLINGS | style, box.left, box.top,
                           box.width, box.height, parent, nullptr, nullptr, nullptr);
  }

  [[nodiscard]] PngControl AddControl(ControlType type, Box box, SkinImage image = nullptr) const {
    PngControl control;
    control.Attach(AddChild(host, type == ControlType::TextBox ? "Edit" : "Static", box));
    control.SetProperty("PngControl_Type", static_cast<LONG>(type));
    control.SetProperty("PngControl_BackImage", AsLong(image));
    return control;
  }

  // At 20,20, with the colours of ColorOf.
  [[nodiscard]] PngControl AddButton() const {
    PngControl button;
    button.CreateButton(host, 20, 20, 40, 30, "never shown");
    button.SetStateImages(Solid(40, 30, kRed), Solid(40, 30, kGreen), Solid(40, 30, kBlue),
                          Solid(40, 30, kYellow));
    return button;
  }

  static ARGB ColorOf(int state) {
    constexpr ARGB kColors[] = {kRed, kGreen, kBlue, kYellow};
    return kColors[state];
  }

  void Show() const {
    ShowWindow(host, SW_SHOW);
    PumpUntil([] { return false; }, 500);
  }

  [[nodiscard]] UniqueImage Composite() const {
    UniqueImage composite;
    ComposeSkin(host, &composite);
    return composite;
  }

  [[nodiscard]] Box ExtentOf(ARGB color) const {
    return Extent(Composite(), kWhole, [&](ARGB pixel) { return pixel == color; });
  }

  HWND host = MakeHost();
};

struct LayeredHost : Host {
  LayeredHost() { window.Attach(host); }
  PngWindow window;
};

// One row of a table of button states. kStays: no new state, and nothing is drawn.
inline constexpr int kStays = -1;
struct Transition {
  UINT message;
  WPARAM wParam;
  int after[4];  // From normal, hover, pressed and disabled.
};

inline constexpr Transition kMouseAndEnabling[] = {
    {WM_MOUSEMOVE, 0, {1, kStays, kStays, 1}}, {WM_MOUSELEAVE, 0, {0, 0, 0, 0}},
    {WM_LBUTTONUP, 0, {0, 0, 1, 0}},           {WM_ENABLE, TRUE, {0, 0, 0, 0}},
    {WM_ENABLE, FALSE, {3, 3, 3, 3}},          {WM_LBUTTONDOWN, 0, {2, 2, 2, 2}},
};

}  // namespace test
