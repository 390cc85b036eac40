// The generation run: from a class description and two header templates to the two files,
// for one class or for many whose files are committed together.
#include "generation/GenerationBatch.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <iterator>
#include <new>
#include <unordered_set>
#include <utility>

#include "framework/core/AtomicFileWriter.h"
#include "framework/core/CFileException.h"
#include "framework/core/CPartialReplaceException.h"
#include "framework/core/FolderLock.h"
#include "framework/core/MessageBoxService.h"
#include "framework/core/Platform.h"
#include "generation/CGenFile.h"
#include "generation/GenerationSteps.h"
#include "model/ClassDescription.h"
#include "resources/ResourceIds.h"

namespace {

// What waiting pairs may hold before they are committed: their open files within half of what
// the program may have open (Platform::OpenFileLimit), the rest left to the rest of the
// program; their texts (a file rewritten in place keeps its new and its old bytes in memory)
// within tens of megabytes.
constexpr size_t kOpenFilesPerFile = 2;          // its new content, a kept copy
constexpr size_t kOpenFilesPerUnlockedFile = 3;  // and its folder, where no lock holds it
constexpr size_t kOpenFilesPerFolder = 3;  // a folder's lock: the lock file and the folder twice
constexpr size_t kMaxBytes = size_t{64} << 20;

// One of the run's two files. Its text is gathered without a file; the file is prepared after
// the questions and the composition, so that nothing is touched before they are done.
struct Output {
    CString strPath;
    CGenFile text{};
};

// The header first, as the files are asked about; a text composed already is shown before its
// question. FALSE at the first answer that is not Yes.
BOOL Ask(const RunPreview& preview, const Output (&outputs)[2]) {
    for (const Output& output : outputs) {
        if (preview.bShowsBeforeQuestions) preview.show(output.strPath, output.text.m_strText);
        if (preview.bAsks && !MayReplace(output.strPath)) return FALSE;
    }
    return TRUE;
}

// Whether a person is to be asked about one of the files, rather than the question being
// answered at once.
bool AsksAPersonAbout(const Output (&outputs)[2]) {
    return MessageBoxService::Current().AsksAPerson() &&
           std::any_of(std::begin(outputs), std::end(outputs),
                       [](const Output& output) { return PathExists(output.strPath); });
}

// Runs steps that touch files; a file failure shows "I/O Error" and lack of memory "No
// Memory", once, and gives FALSE. When a file could not be put back, the message names it. A
// file failure's account, "PATH: reason" as the system gave it, goes with the message for a
// service that shows it (AfxReportFailure).
template <typename Steps>
BOOL RunReportingFailures(const Steps& steps) {
    try {
        return steps();
    } catch (const CPartialReplaceException& e) {
        CString strIoError;
        CString strNotPutBack;
        strIoError.LoadString(IDS_IO_ERROR);
        strNotPutBack.LoadString(IDS_NOT_PUT_BACK);
        AfxReportFailure(strIoError + "\n" + ShownInMessage(e.GetChangedPaths()) + strNotPutBack,
                         e.what());
    } catch (const CFileException& e) {
        AfxReportFailure(IDS_IO_ERROR, e.what());
    } catch (const std::bad_alloc&) {
        AfxMessageBox(IDS_NO_MEMORY);
    }
    return FALSE;
}

// What a pair's files hold open while they wait: a file in a locked folder reaches it through
// the lock, one in a folder without a lock through a descriptor of its own.
size_t OpenFilesOf(const std::vector<std::unique_ptr<FolderLock>>& locks) {
    const bool bLocked =
        std::all_of(locks.begin(), locks.end(),
                    [](const std::unique_ptr<FolderLock>& pLock) { return pLock->IsHeld(); });
    return 2 * (bLocked ? kOpenFilesPerFile : kOpenFilesPerUnlockedFile);
}

}  // namespace

struct GenerationBatch::Waiting {
    std::vector<std::unique_ptr<FolderLock>> locks;
    std::unique_ptr<CGenFile> pHFile;
    std::unique_ptr<CGenFile> pCppFile;
    Outcome outcome;
};

GenerationBatch::GenerationBatch() : m_nMaxOpenFiles(Platform::OpenFileLimit() / 2) {}

GenerationBatch::~GenerationBatch() = default;

BOOL GenerationBatch::Run(ClassDescription& desc, const CString& strHFileHeader,
                          const CString& strCppFileHeader, const RunPreview& preview,
                          Outcome outcome) {
    assert(preview.bAsks || !preview.bWrites);
    if (!PrepareRun(desc)) return FALSE;
    Output outputs[] = {{HeaderPath(desc)}, {ImplementationPath(desc)}};
    const auto compose = [&] {
        ComposeTexts(desc, strHFileHeader, strCppFileHeader, outputs[0].text, outputs[1].text);
        if (!preview.convert) return;
        for (Output& output : outputs) preview.convert(output.text.m_strText);
    };
    return RunReportingFailures([&] {
        // The folder as given, and where the links lead: those the files will be written in.
        std::vector<CString> folders = {outputs[0].strPath};
        std::vector<std::string> targets;
        for (const Output& output : outputs) {
            const std::filesystem::path real = Platform::RealPath(output.strPath.view());
            folders.emplace_back(Platform::Utf8FromPath(real));
            targets.push_back(Platform::PlaceKey(real));
        }
        // A file that a waiting pair writes exists for this run, as it would after that run.
        if (std::any_of(targets.begin(), targets.end(),
                        [&](const std::string& target) { return m_targets.contains(target); })) {
            Commit();
        }
        // Held from before the questions to the commit: a file that another run wrote
        // meanwhile is found and asked about.
        std::vector<std::unique_ptr<FolderLock>> locks = TakeFolders(folders);
        if (preview.bShowsBeforeQuestions) compose();
        // What the earlier runs wrote is there while the person thinks, and none of their
        // folders is held from other programs meanwhile.
        if (preview.bAsks && AsksAPersonAbout(outputs)) Commit();
        if (!Ask(preview, outputs)) return FALSE;
        if (!preview.bShowsBeforeQuestions) compose();
        if (!preview.bWrites) {
            if (!preview.bShowsBeforeQuestions) {
                for (const Output& output : outputs) {
                    preview.show(output.strPath, output.text.m_strText);
                }
            }
            outcome(TRUE);
            return TRUE;
        }
        // Both targets are checked first, the implementation before the header.
        auto pCppFile = std::make_unique<CGenFile>(outputs[1].strPath.GetString());
        auto pHFile = std::make_unique<CGenFile>(outputs[0].strPath.GetString());
        const size_t nBytes =
            outputs[0].text.m_strText.view().size() + outputs[1].text.m_strText.view().size();
        pHFile->m_strText = std::move(outputs[0].text.m_strText);
        pCppFile->m_strText = std::move(outputs[1].text.m_strText);
        pHFile->WriteText();
        pCppFile->WriteText();
        Hold({std::move(locks), std::move(pHFile), std::move(pCppFile), std::move(outcome)},
             targets, nBytes);
        return TRUE;
    });
}

std::vector<std::unique_ptr<FolderLock>> GenerationBatch::TakeFolders(
    const std::vector<CString>& paths) {
    const FolderLock::Waiting waiting =
        m_waiting.empty() ? FolderLock::Waiting::kWait : FolderLock::Waiting::kDoNotWait;
    std::vector<std::unique_ptr<FolderLock>> locks;
    for (const CString& strPath : paths) {
        locks.push_back(std::make_unique<FolderLock>(strPath, waiting));
        if (locks.back()->IsBusy()) {
            locks.clear();
            Commit();
            return TakeFolders(paths);  // with no pair waiting, waits
        }
    }
    return locks;
}

void GenerationBatch::Hold(Waiting waiting, const std::vector<std::string>& targets,
                           size_t nBytes) {
    for (const std::unique_ptr<FolderLock>& pLock : waiting.locks) {
        if (pLock->IsHeld()) m_folders.insert(pLock->Key());
    }
    m_targets.insert(targets.begin(), targets.end());
    m_nBytes += nBytes;
    m_nOpenFiles += OpenFilesOf(waiting.locks);
    m_waiting.push_back(std::move(waiting));
    // Room for one more run of its own in three more folders, or else the commit now.
    const size_t nOpenFiles =
        m_nOpenFiles + 2 * kOpenFilesPerUnlockedFile + (m_folders.size() + 3) * kOpenFilesPerFolder;
    if (nOpenFiles > m_nMaxOpenFiles || m_nBytes >= kMaxBytes) Commit();
}

void GenerationBatch::Commit() {
    if (m_waiting.empty()) return;
    std::vector<Waiting> waiting = std::exchange(m_waiting, {});
    m_targets.clear();
    m_folders.clear();
    m_nBytes = 0;
    m_nOpenFiles = 0;
    std::vector<AtomicFileWriter::Pair> pairs;
    std::vector<Outcome> outcomes;
    for (Waiting& run : waiting) {
        pairs.push_back({&run.pHFile->GetWriter(), &run.pCppFile->GetWriter(), {}});
        outcomes.push_back(std::move(run.outcome));
    }
    try {
        AtomicFileWriter::CommitPairs(pairs);
    } catch (const std::bad_alloc&) {  // before anything was committed
        for (AtomicFileWriter::Pair& pair : pairs) pair.failure = std::current_exception();
    }
    waiting.clear();  // the folders are let go of before anything is shown
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (!pairs[i].failure) {
            outcomes[i](TRUE);
            continue;
        }
        outcomes[i](FALSE);
        RunReportingFailures([&]() -> BOOL { std::rethrow_exception(pairs[i].failure); });
    }
}
