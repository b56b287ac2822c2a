#include "app/skin_looks.h"

#include "app/globals.h"
#include "app/hint_window.h"
#include "app/skin_files.h"
#include "resources/builtin_images.h"

namespace app {

using namespace resources;
using enum SkinFile;

void LoadSkin() {
  ReadSkinFolder();
  skinWindow->SetBackImageFromData(SkinBytes(StartBackground, builtinStartBackground));
  startButton->SetStateImagesFromData(SkinBytes(StartNormal, builtinStartNormal),
                                      SkinBytes(StartOver, builtinStartOver),
                                      SkinBytes(StartDown, builtinStartDown));
  xCloseButton->SetStateImagesFromData(SkinBytes(XNormal, builtinXNormal),
                                       SkinBytes(XOver, builtinXOverDown),
                                       SkinBytes(XDown, builtinXOverDown));
  if (!skinFromFiles) ShowBusyHint();
}

platform::Bytes RepairingImage() { return SkinBytes(Repairing, builtinRepairing); }

void GiveFinishImages() {
  if (repairOutcome == RepairOutcome::Succeeded) {
    skinWindow->SetBackImageFromData(SkinBytes(FinishBackground, builtinFinishBackground));
  }
  closeButton->SetStateImagesFromData(SkinBytes(CloseNormal, builtinCloseNormal),
                                      SkinBytes(CloseOver, builtinCloseOver),
                                      SkinBytes(CloseDown, builtinCloseDown));
}

}  // namespace app
