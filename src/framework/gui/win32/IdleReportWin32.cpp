// The start-up benchmark's report on Windows: the first time a message loop is about to wait
// for messages, the monotonic clock, then the end.
#include "framework/gui/win32/IdleReportWin32.h"

#include <cstdio>
#include <cstdlib>

#include "framework/gui/IdleReport.h"

// Last: the system's macros would stand in for the framework's names.
#include "framework/gui/win32/Win32.h"

namespace {

const char* g_pszReportPath = nullptr;

}  // namespace

void ReportFirstIdleWhenAsked() {
    const char* pszPath = std::getenv("QUILLMARK_REPORT_FIRST_IDLE");
    g_pszReportPath = pszPath && *pszPath ? pszPath : nullptr;
}

void OnLoopAboutToWait() {
    if (!g_pszReportPath) return;
    LARGE_INTEGER now{};
    LARGE_INTEGER frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    if (FILE* pFile = std::fopen(g_pszReportPath, "w")) {
        const long double nanoseconds = static_cast<long double>(now.QuadPart) * 1e9L /
                                        static_cast<long double>(frequency.QuadPart);
        std::fprintf(pFile, "%lld\n", static_cast<long long>(nanoseconds));
        std::fclose(pFile);
    }
    ExitProcess(0);  // no teardown: the measurement ends here
}
