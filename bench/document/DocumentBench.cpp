// Saving and opening a document with two 50 MB templates, beside copying the same file with cp,
// all in one folder and one run, so that the figures compare (compare_with_cp.sh).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "document/CQuillmarkDoc.h"
#include "framework/core/StringTable.h"
#include "resources/StringResources.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr size_t kTemplateBytes = 50 * 1000 * 1000;

// A folder under $TMPDIR (or /tmp) holding the saved document, removed at exit.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "quillmark-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        m_path = pattern;
    }
    ~BenchFolder() { fs::remove_all(m_path); }
    std::string File(const char* pszName) const { return (m_path / pszName).string(); }

private:
    fs::path m_path;
};

const BenchFolder& Folder() {
    static const BenchFolder s_folder;
    return s_folder;
}

CString TemplateText(char cFill) {
    std::string text;
    text.reserve(kTemplateBytes);
    const std::string line = std::string(78, cFill) + "\r\n";
    while (text.size() + line.size() <= kTemplateBytes) text += line;
    text.append(kTemplateBytes - text.size(), cFill);
    return CString(std::move(text));
}

// The document every benchmark works on, saved once so that opening and cp have a file.
CQuillmarkDoc& BigDocument() {
    static CQuillmarkDoc s_doc;
    static const bool s_bSaved = [] {
        s_doc.m_fileInfo.m_strHFileHeader = TemplateText('h');
        s_doc.m_fileInfo.m_strCppFileHeader = TemplateText('c');
        return s_doc.OnSaveDocument(Folder().File("Big").c_str()) != FALSE;
    }();
    if (!s_bSaved) std::abort();
    return s_doc;
}

void BM_SaveDocument(benchmark::State& state) {
    CQuillmarkDoc& doc = BigDocument();
    const std::string path = Folder().File("Big");
    for (auto _ : state) {
        if (!doc.OnSaveDocument(path.c_str())) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * kTemplateBytes));
}

void BM_OpenDocument(benchmark::State& state) {
    BigDocument();
    const std::string path = Folder().File("Big");
    for (auto _ : state) {
        CQuillmarkDoc doc;
        if (!doc.OnOpenDocument(path.c_str())) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(doc.m_fileInfo.m_strCppFileHeader.GetLength());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * kTemplateBytes));
}

// The yardstick: the system's cp on the same file, started and waited for as a user would.
void BM_CopyWithCp(benchmark::State& state) {
    BigDocument();
    const std::string source = Folder().File("Big");
    const std::string target = Folder().File("Copy");
    char* argv[] = {const_cast<char*>("cp"), const_cast<char*>(source.c_str()),
                    const_cast<char*>(target.c_str()), nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "cp", nullptr, nullptr, argv, environ) != 0 ||
            waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("cp failed");
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * 2 * kTemplateBytes));
}

}  // namespace

BENCHMARK(BM_CopyWithCp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    StringTable::Install(StringResources());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
