#include "app/hint_window.h"

#include "app/texts.h"
#include "platform/runtime/units.h"
#include "resources/builtin_images.h"
#include "resources/window_templates.h"

namespace app {

using namespace platform;

namespace {

// Pixels of this colour are transparent, and let the mouse through to the main window.
constexpr COLORREF kKeyColor = MakeColorValue(120, 120, 120);

// Without LWA_ALPHA, Windows doesn't apply it.
constexpr BYTE kAlpha = 200;

struct Label {
  Unit unit;
  const wchar_t* caption;
  const wchar_t* face;
  int points;
};

constexpr Label kLabels[] = {
    {Unit::透明标签1, texts::kTitle, L"黑体", 10},
    {Unit::透明标签2, texts::kTitle, L"黑体", 30},
    {Unit::透明标签3, texts::kExplanation, L"宋体", 12},
};

}  // namespace

void OnHintWindowCreated() {
  SetUnitProperty(Unit::HintWindow, Property::BackColor, kKeyColor);
  HWND window = GetUnitWindowHandle(Unit::HintWindow);
  SetWindowLongA(window, GWL_EXSTYLE, GetWindowLongA(window, GWL_EXSTYLE) | WS_EX_LAYERED);
  SetLayeredWindowAttributes(window, kKeyColor, kAlpha, LWA_COLORKEY);
}

void ShowBusyHint() {
  SetUnitProperty(Unit::图片框1, Property::Visible, true);
  SetUnitProperty(Unit::图片框2, Property::Visible, true);
  SetUnitProperty(Unit::图片框1, Property::Picture, resources::builtinHintIcon);
  SetUnitProperty(Unit::图片框2, Property::Picture, resources::builtinHintLine);
  for (const Label& label : kLabels) {
    SetUnitProperty(label.unit, Property::Visible, true);
    SetUnitProperty(label.unit, Property::Caption, label.caption);
    SetUnitProperty(label.unit, Property::Font, FontFaceName{label.face});
    SetUnitProperty(label.unit, Property::Font, FontSize{label.points});
  }
}

}  // namespace app
