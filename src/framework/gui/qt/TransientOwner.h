#pragma once

class QWidget;

// Tells the window manager that window belongs to owner's window, so that it keeps window
// above it, as the platform keeps an owned window above its owner. Only the window system
// learns of it: Qt would block such a window while a modal dialog of the owner runs. Call it
// after window has been shown; it does nothing where the window system is not X11.
void KeepAboveOwner(QWidget& window, QWidget& owner);
