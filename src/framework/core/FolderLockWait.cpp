#include "framework/core/FolderLockWait.h"

#include <thread>

#include "framework/core/CFileException.h"
#include "framework/core/EscapeControlCharacters.h"
#include "framework/core/FolderLock.h"
#include "framework/core/MessageBoxService.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A run holds a folder for milliseconds; a second is a wait worth telling, ten seconds one
// that will not end by itself (a run stopped at a question, a program holding the lock).
milliseconds g_notice{1000};
milliseconds g_limit{10000};
constexpr milliseconds kStep{5};

}  // namespace

void FolderLock::SetWaitTimes(milliseconds notice, milliseconds limit) {
    g_notice = notice;
    g_limit = limit;
}

bool WaitForFolderLock(const CString& strFolder, const std::function<bool()>& tryLock, bool bWait) {
    const Clock::time_point start = Clock::now();
    bool bNoticeShown = false;
    while (!tryLock()) {
        if (!bWait) return false;
        const Clock::duration waited = Clock::now() - start;
        if (waited >= g_limit) throw CFileException(strFolder, kHeldByAnotherRun);
        if (!bNoticeShown && waited >= g_notice) {
            bNoticeShown = true;
            AfxMessageBox("Another run holds the folder \"" +
                          CString(EscapeControlCharacters(strFolder.view(), LineBreaks::kEscaped)) +
                          "\". Waiting for it...");
        }
        std::this_thread::sleep_for(kStep);
    }
    return true;
}
