/*
 * Reads the Caps Lock and Num Lock indicators from the X server through Qt's own display
 * connection.
 */
#include "framework/gui/qt/KeyboardLocks.h"

#include <QGuiApplication>

// Xlib last: its macros (None, Bool, Status) would clash with Qt's names.
#include <X11/XKBlib.h>

namespace {

bool IndicatorOn(Display* pDisplay, const char* pszName) {
    Bool bOn = False;
    // True asks only for an atom that already exists; a name the server does not know gives 0 and
    // reads as off.
    const Atom name = XInternAtom(pDisplay, pszName, True);
    if (name == 0) return false;
    return XkbGetNamedIndicator(pDisplay, name, nullptr, &bOn, nullptr, nullptr) && bOn;
}

}  // namespace

KeyboardLocks KeyboardLocks::Query() {
    const auto* pX11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* pDisplay = pX11 ? pX11->display() : nullptr;
    if (!pDisplay) return {};
    return {IndicatorOn(pDisplay, "Caps Lock"), IndicatorOn(pDisplay, "Num Lock")};
}
