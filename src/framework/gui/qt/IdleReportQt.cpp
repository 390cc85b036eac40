/*
 * When an environment variable names a file, writes the monotonic clock in nanoseconds there just
 * before the event loop first blocks, then ends the process.
 */
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "framework/gui/IdleReport.h"

namespace {

[[noreturn]] void WriteReportAndEnd(const char* pszPath) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (FILE* pFile = std::fopen(pszPath, "w")) {
        // 12 s and 5 ns are written as 12000000005.
        std::fprintf(pFile, "%lld\n",
                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fclose(pFile);
    }
    _exit(0);  // no teardown: the measurement ends here
}

}  // namespace

void ReportFirstIdleWhenAsked() {
    const char* pszPath = std::getenv("QUILLMARK_REPORT_FIRST_IDLE");
    if (!pszPath || !*pszPath) return;
    // The application object must exist by now, as it brings the event dispatcher.
    QAbstractEventDispatcher* pDispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(pDispatcher, &QAbstractEventDispatcher::aboutToBlock, pDispatcher,
                     [pszPath] { WriteReportAndEnd(pszPath); });
}
