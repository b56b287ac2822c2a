// Which images the main window and its buttons wear in each phase.
#pragma once

#include "platform/bytes.h"

namespace app {

// Chooses between the skin folder and the built-in images, and gives the window its start look.
void LoadSkin();

// The start button's image during the repair. The bytes stay in place while a worker runs.
platform::Bytes RepairingImage();

// The close button's images and, only after a repair that succeeded, the check mark.
void GiveFinishImages();

}  // namespace app
