// Reading every kind of input a path can name: regular files are read, streams (where asked
// for) read to their end, and anything that could make the program wait is refused at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "framework/core/CFile.h"
#include "framework/core/CFileException.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kMegabyte = std::uint64_t{1} << 20;
using Accept = CFile::Accept;

// The bytes read, or the reason of the refusal.
std::string ReadOrReason(const std::string& strPath, Accept accept) {
    try {
        CFile file(CString(strPath), accept, kMegabyte);
        return file.ReadToEnd();
    } catch (const CFileException& e) {
        return "refused: " + e.GetReason().str();
    }
}

// A pipe holding bytes and no writer any more, named as process substitution names it.
class FilledPipe {
public:
    explicit FilledPipe(const std::string& bytes) {
        if (pipe(m_fds) != 0 || write(m_fds[1], bytes.data(), bytes.size()) < 0) ADD_FAILURE();
        close(m_fds[1]);
    }
    ~FilledPipe() { close(m_fds[0]); }
    std::string Path() const { return "/proc/self/fd/" + std::to_string(m_fds[0]); }
    int ReadEnd() const { return m_fds[0]; }

private:
    int m_fds[2] = {-1, -1};
};

struct Row {
    const char* pszName;
    std::function<std::string(const TempDir&)> path;
    std::string strRegularOnly;  // what ReadOrReason gives with Accept::kRegularFiles
    std::string strStreamsToo;   // and with Accept::kStreamsToo
};

const Row kRows[] = {
    {"regular file",
     [](const TempDir& dir) {
         WriteFileBytes(dir.File("doc"), "bytes");
         return dir.File("doc");
     },
     "bytes", "bytes"},
    {"regular file over the limit",
     [](const TempDir& dir) {
         WriteFileBytes(dir.File("big"), "");
         fs::resize_file(dir.File("big"), kMegabyte + 1);  // sparse
         return dir.File("big");
     },
     "refused: over the limit of 1 MB", "refused: over the limit of 1 MB"},
    {"missing file", [](const TempDir& dir) { return dir.File("missing"); },
     "refused: No such file or directory", "refused: No such file or directory"},
    {"folder", [](const TempDir& dir) { return dir.path().string(); }, "refused: Is a directory",
     "refused: Is a directory"},
    {"FIFO without a writer",
     [](const TempDir& dir) {
         mkfifo(dir.File("fifo").c_str(), 0600);
         return dir.File("fifo");
     },
     "refused: not a regular file", "refused: not a regular file"},
    {"empty character device", [](const TempDir&) { return std::string("/dev/null"); },
     "refused: not a regular file", ""},
    {"endless character device", [](const TempDir&) { return std::string("/dev/zero"); },
     "refused: not a regular file", "refused: over the limit of 1 MB"},
};

}  // namespace

TEST(CFileTest, EveryKindOfInputIsReadOrRefusedAtOnce) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszName);
        TempDir dir;
        const std::string path = row.path(dir);
        EXPECT_EQ(ReadOrReason(path, Accept::kRegularFiles), row.strRegularOnly);
        EXPECT_EQ(ReadOrReason(path, Accept::kStreamsToo), row.strStreamsToo);
    }
}

TEST(CFileTest, PipesAndStandardInputAreReadToTheirEnd) {
    const std::string bytes(60000, 'p');  // what a pipe holds without a reader
    {
        FilledPipe pipe(bytes);
        EXPECT_EQ(ReadOrReason(pipe.Path(), Accept::kRegularFiles), "refused: not a regular file");
    }
    FilledPipe pipe(bytes);
    EXPECT_EQ(ReadOrReason(pipe.Path(), Accept::kStreamsToo), bytes);

    FilledPipe input("from standard input");
    const int saved = dup(STDIN_FILENO);
    dup2(input.ReadEnd(), STDIN_FILENO);
    EXPECT_EQ(ReadOrReason("-", Accept::kStreamsToo), "from standard input");
    dup2(saved, STDIN_FILENO);
    close(saved);
}
