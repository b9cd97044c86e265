// Platforms without a way to synthesise Caps Lock: the switch does nothing.
#include "CapsLock.h"

void ToggleCapsLockOnPlatform() {}
