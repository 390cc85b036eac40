#pragma once

// Seam for the start-up benchmark (bench/startup). When the environment variable
// QUILLMARK_REPORT_FIRST_IDLE names a file, the first time the event loop is about to wait
// for events, the reading of the monotonic clock in nanoseconds is written to that file and
// the process ends at once. Without the variable this does nothing.
// REQUIRES: the window system is set up (AppMain.h).
void ReportFirstIdleWhenAsked();
