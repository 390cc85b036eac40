#pragma once

// The state of the keyboard's lock keys, as the window system tells it. Where it cannot
// tell (a platform other than X11, or no display), both read as off.
struct KeyboardLocks {
    bool bCapsLock = false;
    bool bNumLock = false;

    static KeyboardLocks Query();
};
