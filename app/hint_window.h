// The hint window: a see-through overlay that puts texts and pictures on the built-in skin.
#pragma once

namespace app {

void OnHintWindowCreated();
void ShowBusyHint();

}  // namespace app
