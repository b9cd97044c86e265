// Caps Lock toggled through the X server: a synthesised press and release of
// the Caps_Lock key, which reaches every client like a real key.
#include <QGuiApplication>
#include <QString>

#include "CapsLock.h"

// X11 headers last: they define macros that clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

void ToggleCapsLockOnPlatform() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        const KeyCode capsLock = XKeysymToKeycode(display, XK_Caps_Lock);
        if (capsLock != 0) {
            XTestFakeKeyEvent(display, capsLock, True, CurrentTime);
            XTestFakeKeyEvent(display, capsLock, False, CurrentTime);
            XFlush(display);
        }
    }
    XCloseDisplay(display);
}
