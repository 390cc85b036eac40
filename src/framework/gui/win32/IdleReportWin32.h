#pragma once

// The Win32 side of the start-up benchmark's report (framework/gui/IdleReport.h): a message
// loop calls this when the queue is empty and it is about to wait; the first call reports
// when the report was asked for.
void OnLoopAboutToWait();
