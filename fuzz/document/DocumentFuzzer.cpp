// Opens a document from arbitrary bytes the way File Open does. The file lives in memory (a
// memfd, reached through its /proc path), so the whole open path runs without touching disk.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "document/CQuillmarkDoc.h"
#include "framework/core/MessageBoxService.h"

namespace {

class CountingMessageBoxService final : public MessageBoxService {
public:
    int Show(const CString&, UINT) override {
        ++m_nShown;
        return IDOK;
    }
    void Beep() override {}

    int m_nShown = 0;
};

// The in-memory file, created once and rewritten for every input.
class MemoryFile {
public:
    MemoryFile() : m_fd(memfd_create("document", MFD_CLOEXEC)) {
        if (m_fd < 0) __builtin_trap();
        m_strPath = "/proc/self/fd/" + std::to_string(m_fd);
    }

    void Fill(const std::uint8_t* pData, size_t nSize) {
        if (ftruncate(m_fd, 0) != 0) __builtin_trap();
        for (size_t nDone = 0; nDone < nSize;) {
            const ssize_t written = pwrite(m_fd, pData + nDone, nSize - nDone, nDone);
            if (written <= 0) __builtin_trap();
            nDone += static_cast<size_t>(written);
        }
    }

    const std::string& Path() const { return m_strPath; }

private:
    int m_fd;
    std::string m_strPath;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, size_t nSize) {
    static MemoryFile file;
    static CountingMessageBoxService messages;
    static const bool bInstalled = (MessageBoxService::Install(&messages), true);
    (void)bInstalled;

    file.Fill(pData, nSize);
    messages.m_nShown = 0;
    CQuillmarkDoc doc;
    const BOOL bOpened = doc.OnOpenDocument(file.Path().c_str());

    // A failure shows exactly one message, a success none.
    if (bOpened != (messages.m_nShown == 0)) __builtin_trap();
    // The texts come from the file: at most half again its size, for 16-bit characters.
    const size_t nTextBytes = static_cast<size_t>(doc.m_fileInfo.m_strHFileHeader.GetLength()) +
                              static_cast<size_t>(doc.m_fileInfo.m_strCppFileHeader.GetLength());
    if (nTextBytes > nSize + nSize / 2) __builtin_trap();
    return 0;
}
