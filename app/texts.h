// Every text that the program itself shows.
#pragma once

namespace app::texts {

inline constexpr wchar_t kTitle[] = L"摄像头被占用";
inline constexpr wchar_t kExplanation[] = L"打开QQ视频提示没有按照摄像头驱动或者摄像头被占用";

inline constexpr wchar_t kNoticeCaption[] = L"友情提示";
inline constexpr wchar_t kTooOld[] = L"非常抱歉，您所使用的 Windows 版本过低，本程序暂不支持。";
inline constexpr wchar_t kTooNew[] = L"非常抱歉，您所使用的 Windows 版本过高，本程序暂不支持。";
inline constexpr wchar_t kOnlyVersionBefore[] = L"非常抱歉，本程序仅支持 ";
inline constexpr wchar_t kOnlyVersionAfter[] = L" 版本 Windows 系统。";
inline constexpr wchar_t kRepairFailed[] = L"修复未能完成，请确认以管理员身份运行本程序后重试。";

}  // namespace app::texts
