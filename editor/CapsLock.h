// Toggling Caps Lock through the system's input, where the platform allows
// it (X11 with a display); elsewhere it does nothing and says nothing.
#pragma once

void ToggleCapsLockOnPlatform();
