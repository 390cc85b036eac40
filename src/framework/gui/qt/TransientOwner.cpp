#include "framework/gui/qt/TransientOwner.h"

#include <QGuiApplication>
#include <QWidget>

// Xlib last: its macros (None, Bool, Status) would clash with Qt's names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

void KeepAboveOwner(QWidget& window, QWidget& owner) {
    const auto* pX11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* pDisplay = pX11 ? pX11->display() : nullptr;
    if (!pDisplay) return;
    XSetTransientForHint(pDisplay, static_cast<Window>(window.window()->winId()),
                         static_cast<Window>(owner.window()->winId()));
    XFlush(pDisplay);
}
