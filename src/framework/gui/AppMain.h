#pragma once

// The desktop program's own entry. The backend's entry point (main on Linux, wWinMain on
// Windows; the quillmark_framework_gui_main library) sets up the window system and the
// system's message boxes, then calls AppMain with the command line's arguments in UTF-8, and
// returns what it returns.
int AppMain(int argc, char** argv);
