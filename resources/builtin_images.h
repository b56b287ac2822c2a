// The PNG files that are compiled into the exe. scripts/make-artwork makes them from artwork/.
#pragma once

#include <embedded_images.h>

#include "platform/bytes.h"

namespace resources {

inline constexpr platform::Bytes builtinStartBackground = png::start_background;
inline constexpr platform::Bytes builtinFinishBackground = png::finish_background;
inline constexpr platform::Bytes builtinStartNormal = png::start_normal;
inline constexpr platform::Bytes builtinStartOver = png::start_over;
inline constexpr platform::Bytes builtinStartDown = png::start_down;
inline constexpr platform::Bytes builtinRepairing = png::repairing;
inline constexpr platform::Bytes builtinCloseNormal = png::close_normal;
inline constexpr platform::Bytes builtinCloseOver = png::close_over;
inline constexpr platform::Bytes builtinCloseDown = png::close_down;
inline constexpr platform::Bytes builtinXNormal = png::x_normal;
inline constexpr platform::Bytes builtinXOverDown = png::x_over_down;
inline constexpr platform::Bytes builtinHintIcon = png::hint_icon;
inline constexpr platform::Bytes builtinHintLine = png::hint_line;

// 5, 19, 26, 37, 48, 59, 67, 72, 75, 87, 96 and 98 percent.
inline constexpr platform::Bytes builtinProgress[] = {
    png::progress_01, png::progress_02, png::progress_03, png::progress_04,
    png::progress_05, png::progress_06, png::progress_07, png::progress_08,
    png::progress_09, png::progress_10, png::progress_11, png::progress_12};

// The display rests on 26 percent for two frames.
inline constexpr platform::Bytes builtinFrameList[] = {
    builtinProgress[0], builtinProgress[1], builtinProgress[2], builtinProgress[2],
    builtinProgress[3], builtinProgress[4], builtinProgress[5], builtinProgress[6],
    builtinProgress[7], builtinProgress[8], builtinProgress[9], builtinProgress[10],
    builtinProgress[11]};

}  // namespace resources
