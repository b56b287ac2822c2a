// The window class TavikLoadDialog: a window that can be dragged by its body, and that ends the
// thread, image and memory in its properties when it is destroyed.
#pragma once

namespace skin {

void RegisterLoadDialogClass();

}  // namespace skin
