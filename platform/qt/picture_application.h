// The Qt application object that drawing text into pictures needs. Programs that only
// write pictures create it on demand; it draws offscreen unless the user chose a platform,
// so no display is ever needed.
#pragma once

namespace orvella::platform {

// Creates the application object unless one exists; it lives until the program ends.
void EnsurePictureApplication();

}  // namespace orvella::platform
