#include "skin_controls/skin_module.h"

#include "platform/gdiplus_api.h"
#include "skin_controls/load_dialog.h"
#include "skin_controls/utf16_text.h"

namespace skin {
namespace {

ULONG_PTR gdiplusToken = 0;

Gdiplus::Status StartGdiplus() {
  const Gdiplus::GdiplusStartupInput input;
  return platform::GdiplusStartup(&gdiplusToken, &input, nullptr);
}

void InitSkinModule() {
  StartGdiplus();
  CLSIDFromString(TextToUtf16("{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}").data(),
                  &frameDimensionTimeGuid.emplace());
  RegisterLoadDialogClass();
}

}  // namespace

int SkinModuleStart() {
  InitSkinModule();
  return 0;
}

}  // namespace skin
