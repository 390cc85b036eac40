#pragma once

class QWidget;

// A dialog offers move and close only, as classic dialogs do. Where the window manager still
// minimises one (openbox offers it for every window, whatever the window asks for, and takes
// the dialog's owners down with it), the dialog and its owners come back at once, the dialog
// active, so that a modal dialog never hides the program from its user.
void RefuseMinimise(QWidget& dialog);
