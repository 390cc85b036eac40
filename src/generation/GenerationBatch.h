#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/core/CString.h"
#include "generation/RunPreview.h"

class CGenFile;
class ClassDescription;
class FolderLock;

// Generation runs whose files are committed together, so that waiting for the disk is paid
// once for many pairs rather than twice a pair (AtomicFileWriter::CommitPairs): quillmark-gen's
// descriptions. Each run goes as Generate says up to its commit; its two files, prepared and
// written, then wait here with their folders locked until Commit(), which commits every pair
// waiting in the order the runs came, each both or neither. A program killed meanwhile leaves
// every target old or new.
//
// Everything a run sees is as if each earlier run had been committed at its end: a run that
// would write a file a waiting pair writes has the waiting pairs committed first, so that it
// asks about the file as one that exists and the later run's text is the one that stays. Runs
// lock their folders without waiting while pairs wait, and a folder that another program holds
// has them committed (their locks let go of) before it is waited for, so that two batches never
// hold each other's folders. The pairs waiting are committed too when there are so many of them
// that their open files or texts would go beyond what a program should hold.
class GenerationBatch {
public:
    // What became of a run's files: TRUE once both were written, or shown by a preview that
    // writes nothing; FALSE when they could not be written, told just before the failure is
    // shown ("I/O Error", "No Memory"), so that the caller can say whose it is.
    using Outcome = std::function<void(BOOL bWritten)>;

    GenerationBatch();
    // Pairs still waiting are dropped: their targets stay as they were.
    ~GenerationBatch();

    GenerationBatch(const GenerationBatch&) = delete;
    GenerationBatch& operator=(const GenerationBatch&) = delete;

    // The generation run of Generate (its steps, messages and preview), except that a run that
    // is to write its files leaves them waiting: outcome is told of them when they are
    // committed, at the latest by Commit(), and at once for a preview that writes nothing.
    // FALSE, and outcome never told, when the run stopped before (a name, an answer that is not
    // Yes, a failure shown).
    BOOL Run(ClassDescription& desc, const CString& strHFileHeader, const CString& strCppFileHeader,
             const RunPreview& preview, Outcome outcome);

    // Commits the pairs waiting, in their runs' order, and tells each outcome in that order.
    void Commit();

private:
    struct Waiting;

    // The locks of the folders at the paths, held until the run's pair is committed: taken
    // without waiting while pairs wait, or else after they are committed.
    std::vector<std::unique_ptr<FolderLock>> TakeFolders(const std::vector<CString>& paths);

    // The run's pair waits; the pairs waiting are committed when they hold too much.
    void Hold(Waiting waiting, const std::vector<std::string>& targets, size_t nBytes);

    std::vector<Waiting> m_waiting;
    std::unordered_set<std::string> m_targets;  // the waiting pairs' targets (Platform::PlaceKey)
    std::unordered_set<const void*> m_folders;  // the folders they hold (FolderLock::Key)
    size_t m_nBytes = 0;                        // their texts
    size_t m_nOpenFiles = 0;                    // their files' descriptors
    size_t m_nMaxOpenFiles;                     // what their open files may come to
};
