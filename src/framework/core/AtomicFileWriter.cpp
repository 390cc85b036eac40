#include "framework/core/AtomicFileWriter.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "framework/core/CPartialReplaceException.h"
#include "framework/core/CommitIntent.h"
#include "framework/core/ReplacementFile.h"
#include "framework/core/SignalDeferral.h"

AtomicFileWriter::AtomicFileWriter(const CString& strTargetPath)
    : m_strTargetPath(strTargetPath), m_pFile(std::make_unique<ReplacementFile>(strTargetPath)) {}

AtomicFileWriter::~AtomicFileWriter() = default;

void AtomicFileWriter::Write(std::string_view bytes) { m_pFile->Write(bytes); }

void AtomicFileWriter::Finish() {
    Ready();
    m_pFile->MakeDurable();
}

void AtomicFileWriter::Ready() {
    if (m_bReady) return;
    m_pFile->Finish();
    m_bReady = true;
}

namespace {

// Once committed, or failed, a file needs nothing more that it made: its temporary files, kept
// copies and folder lock go at once, before the signals held back are let through.
class Released {
public:
    explicit Released(std::vector<std::unique_ptr<ReplacementFile>*> files)
        : m_files(std::move(files)) {}
    ~Released() {
        for (std::unique_ptr<ReplacementFile>* pFile : m_files) pFile->reset();
    }
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;

private:
    std::vector<std::unique_ptr<ReplacementFile>*> m_files;
};

}  // namespace

void AtomicFileWriter::Commit() {
    Ready();
    const SignalDeferral deferral;
    const Released released({&m_pFile});
    ReplacementFile* const files[] = {m_pFile.get()};
    CommitIntent intent{files};
    m_pFile->MakeDurable();
    intent.MakeDurable();
    m_pFile->Commit();
    intent.Settle();
}

void AtomicFileWriter::CommitTogether(AtomicFileWriter& first, AtomicFileWriter& second) {
    Pair pair{&first, &second, {}};
    CommitPairs({&pair, 1});
    if (pair.failure) std::rethrow_exception(pair.failure);
}

// Recorded and durable first, then committed: what a kill can cut is only the part the records
// tell the next run to undo. Every step is taken for all pairs before the next starts, so that
// the new contents and the records go to the disk together and waiting for them costs one
// flush rather than several a pair.
class AtomicFileWriter::PairCommits {
public:
    explicit PairCommits(std::span<Pair> pairs) : m_pairs(pairs) {}

    void Run() {
        for (Pair& pair : m_pairs) {
            Attempt(pair, [&] {
                pair.pFirst->Ready();
                pair.pSecond->Ready();
            });
        }
        const SignalDeferral deferral;  // never stopped between the two files of a pair
        const Released released(Files());
        std::vector<Group> groups = Groups();  // their records cleared before the files go
        for (Group& group : groups) {
            Attempt(group, [&] { group.pIntent = std::make_unique<CommitIntent>(group.files); });
        }
        std::vector<ReplacementFile*> files;
        for (const Group& group : groups)
            files.insert(files.end(), group.files.begin(), group.files.end());
        // One pair waits for its own files: a file system's flush would wait for all that
        // other programs have written there too.
        if (m_pairs.size() > 1) ReplacementFile::MakeDurableTogether(files);
        for (Pair& pair : m_pairs) {
            Attempt(pair, [&] {
                pair.pFirst->m_pFile->MakeDurable();
                pair.pSecond->m_pFile->MakeDurable();
            });
        }
        for (Group& group : groups) {
            if (group.pIntent) Attempt(group, [&] { group.pIntent->MakeDurable(); });
        }
        for (Pair& pair : m_pairs) Attempt(pair, [&] { CommitBoth(pair); });
        for (Group& group : groups) {
            if (group.pIntent) group.pIntent->Settle();
        }
    }

private:
    // The pairs whose commits one record holds: those whose files all lie in one locked folder.
    // A pair whose files lie apart is a group of its own, which the platform records as it can.
    struct Group {
        std::vector<Pair*> pairs;
        std::vector<ReplacementFile*> files;
        std::unique_ptr<CommitIntent> pIntent;
    };

    template <typename Step>
    static void Attempt(Pair& pair, const Step& step) {
        if (pair.failure) return;
        try {
            step();
        } catch (...) {
            pair.failure = std::current_exception();
        }
    }

    // A step of the group's record that fails fails each of its pairs that has not yet.
    template <typename Step>
    static void Attempt(Group& group, const Step& step) {
        try {
            step();
        } catch (...) {
            for (Pair* pPair : group.pairs) {
                if (!pPair->failure) pPair->failure = std::current_exception();
            }
        }
    }

    std::vector<std::unique_ptr<ReplacementFile>*> Files() const {
        std::vector<std::unique_ptr<ReplacementFile>*> files;
        for (const Pair& pair : m_pairs) {
            files.push_back(&pair.pFirst->m_pFile);
            files.push_back(&pair.pSecond->m_pFile);
        }
        return files;
    }

    std::vector<Group> Groups() const {
        std::vector<Group> groups;
        std::unordered_map<const void*, size_t> byFolder;  // into groups
        for (Pair& pair : m_pairs) {
            if (pair.failure) continue;
            ReplacementFile* pFirst = pair.pFirst->m_pFile.get();
            ReplacementFile* pSecond = pair.pSecond->m_pFile.get();
            const void* pFolder = CommitIntent::FolderOf(*pFirst);
            const bool bOneFolder = pFolder && pFolder == CommitIntent::FolderOf(*pSecond);
            const auto [it, bNew] =
                byFolder.try_emplace(bOneFolder ? pFolder : &pair, groups.size());
            if (bNew) groups.emplace_back();
            Group& group = groups[it->second];
            group.pairs.push_back(&pair);
            group.files.push_back(pFirst);
            group.files.push_back(pSecond);
        }
        return groups;
    }

    // When the second fails, the first is given its old content back.
    static void CommitBoth(Pair& pair) {
        AtomicFileWriter& first = *pair.pFirst;
        AtomicFileWriter& second = *pair.pSecond;
        first.m_pFile->Commit();
        try {
            second.m_pFile->Commit();
        } catch (const CFileException& failure) {
            CString strChanged = second.m_pFile->TargetChanged() ? second.m_strTargetPath : "";
            try {
                first.m_pFile->PutBack();
            } catch (const CFileException&) {
                strChanged = strChanged.IsEmpty() ? first.m_strTargetPath
                                                  : first.m_strTargetPath + " and " + strChanged;
            }
            if (!strChanged.IsEmpty()) throw CPartialReplaceException(failure, strChanged);
            throw;
        }
    }

    std::span<Pair> m_pairs;
};

// A pair whose files lie in two folders, or in a folder without a lock beside a locked one,
// keeps whatever record the platform gives it in one of its folders, where only one record
// fits: committed after the others, one at a time, it never takes the place of theirs.
void AtomicFileWriter::CommitPairs(std::span<Pair> pairs) {
    const auto inOneFolder = [](const Pair& pair) {
        return CommitIntent::FolderOf(*pair.pFirst->m_pFile) ==
               CommitIntent::FolderOf(*pair.pSecond->m_pFile);
    };
    std::vector<size_t> order(pairs.size());  // those in one folder first, each in turn
    std::iota(order.begin(), order.end(), 0);
    const auto apart = std::stable_partition(order.begin(), order.end(),
                                             [&](size_t i) { return inOneFolder(pairs[i]); });
    std::vector<Pair> ordered;
    for (const size_t i : order) ordered.push_back(pairs[i]);
    const auto nTogether = static_cast<size_t>(apart - order.begin());
    PairCommits({ordered.data(), nTogether}).Run();
    for (size_t k = nTogether; k < ordered.size(); ++k) PairCommits({&ordered[k], 1}).Run();
    for (size_t k = 0; k < ordered.size(); ++k) pairs[order[k]].failure = ordered[k].failure;
}
