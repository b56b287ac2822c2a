// The program's two windows and their units.
#pragma once

#include "platform/runtime/templates.h"

enum class platform::Unit : int {
  MainWindow,
  按钮_进度,
  按钮_关闭,
  时钟_标准1,
  按钮_X关闭,
  按钮_开始,

  HintWindow,
  图片框2,
  图片框1,
  透明标签3,
  透明标签2,
  透明标签1,
  动画框2,
  动画物体2,
  动画物体1,
  动画框1,
};

namespace resources {

using platform::kHidden;
using platform::kTabStop;
using platform::kVisible;
using platform::Unit;
using platform::UnitType;

// Units are created, and reached with Tab, in the order of their table.
// clang-format off
inline constexpr platform::UnitTemplate kMainUnits[] = {
    //                                   left  top  width height
    {Unit::按钮_进度,  UnitType::Button, { 70, 206, 258, 255}, kVisible | kTabStop, L"按钮_进度"},
    {Unit::按钮_关闭,  UnitType::Button, {458, 336, 214,  56}, kVisible | kTabStop, L"按钮_关闭"},
    {Unit::时钟_标准1, UnitType::Timer,  {312,  16,  26,  26}},
    {Unit::按钮_X关闭, UnitType::Button, {748,  16,  37,  29}, kVisible | kTabStop, L"X关闭"},
    {Unit::按钮_开始,  UnitType::Button, {458, 393, 214,  56}, kVisible | kTabStop, L"按钮_开始"},
};

inline constexpr platform::UnitTemplate kHintUnits[] = {
    {Unit::图片框2,   UnitType::PicBox,        {341, 276, 368,   1}},
    {Unit::图片框1,   UnitType::PicBox,        {362, 207,  73,  63}},
    {Unit::透明标签3, UnitType::TransLabel,    {337, 253, 407, 102}, kHidden, L"透明标签3", RGB(255, 128, 0)},
    {Unit::透明标签2, UnitType::TransLabel,    {473, 222, 284,  56}, kHidden, L"透明标签2", RGB(124, 134, 141)},
    {Unit::透明标签1, UnitType::TransLabel,    { 36,  76, 200,  56}, kHidden, L"透明标签1", RGB(255, 255, 255)},
    {Unit::动画框2,   UnitType::CartoonBox,    {608,  16,  32,  32}, kHidden | kTabStop},
    {Unit::动画物体2, UnitType::CartoonObject, {560,  16,  40,  32}},
    {Unit::动画物体1, UnitType::CartoonObject, {424,  16,  40,  32}},
    {Unit::动画框1,   UnitType::CartoonBox,    {480,  16,  32,  32}, kHidden | kTabStop},
};
// clang-format on

inline constexpr platform::WindowTemplate kWindowTemplates[] = {
    {.id = Unit::MainWindow,
     .size = {800, 580},
     .dragBySurface = true,
     .closeOnEsc = true,
     .units = kMainUnits},
    {.id = Unit::HintWindow,
     .size = {800, 540},
     .dragBySurface = false,
     .closeOnEsc = true,
     .units = kHintUnits},
};

}  // namespace resources
