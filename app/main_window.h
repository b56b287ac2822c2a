// The handlers of the main window and of its two close buttons.
#pragma once

namespace app {

// Runs again after each restore from minimised.
void OnMainWindowCreated();
void OnMainWindowMoved();
void OnMainWindowFirstActivated();
void OnXCloseClicked();
void OnCloseClicked();

}  // namespace app
