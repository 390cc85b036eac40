// The start-up benchmark's report on Windows: when the thread is first about to wait for
// messages (the foreground-idle hook), the monotonic clock, then the end.
#include <cstdio>
#include <cstdlib>

#include "framework/gui/IdleReport.h"

#include "framework/gui/win32/Win32.h"

namespace {

const char* g_pszReportPath = nullptr;

LRESULT CALLBACK OnForegroundIdle(int, WPARAM, LPARAM) {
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

}  // namespace

void ReportFirstIdleWhenAsked() {
    g_pszReportPath = std::getenv("QUILLMARK_REPORT_FIRST_IDLE");
    if (!g_pszReportPath || !*g_pszReportPath) return;
    SetWindowsHookExW(WH_FOREGROUNDIDLE, OnForegroundIdle, nullptr, GetCurrentThreadId());
}
