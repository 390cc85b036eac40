#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class CDocument;
class CQuillmarkFileInfo;
class CQuillmarkView;

// The files the random-use run lets the program write, and the checks that each one it wrote
// is whole: documents in the documents folder (which starts with a Windows-1252 document and
// two files that are no template documents), generated pairs in the output folder (the
// current folder, where typed file names lead), and the profile.
//
// A file counts as written during an action when its identity (inode, time, size) changed:
// every file of the program is replaced whole, by a new file renamed over the old one.
class WrittenFiles {
public:
    WrittenFiles(std::filesystem::path docsFolder, std::filesystem::path outFolder,
                 std::filesystem::path profile);

    // Paths a document may be saved to and opened from.
    const std::vector<std::string>& DocumentPaths() const { return m_documentPaths; }
    // Paths no document can be saved to or opened from: a folder, a file in a folder that
    // does not exist, and a damaged document, which only ever is read.
    const std::string& FolderPath() const { return m_strFolder; }
    const std::string& MissingFolderPath() const { return m_strMissing; }
    const std::string& DamagedPath() const { return m_strDamaged; }

    // After an action: every document file written during it reopens whole. When no document
    // closed during the action, the open, unmodified documents with that path include one
    // that holds exactly what the file reopens to (the bytes after its two texts included),
    // and whose every view shows the text the file reopens to. Returns what is wrong, or
    // nothing.
    std::string CheckDocuments(const std::vector<CDocument*>& documents, bool bClosedAny);
    // After view ran Create Class: both files of its description were written or neither,
    // written ones hold what a fresh generation from the view's description and templates
    // gives, and a class with an MFC kind has its default constructor.
    std::string CheckGenerated(const CQuillmarkView& view);
    // A profile written during the action reads back as a settings file.
    std::string CheckProfile();
    // Replaces the profile with bytes that are no settings file, as a disk or another program
    // may damage it between two runs.
    void DamageProfile();
    // At the end of the run: the folders hold nothing the checks did not see written (no
    // temporary file left behind), and every generated file still is what was checked.
    std::string CheckFolders() const;

    int SavedDocuments() const { return m_nSavedDocuments; }
    int GeneratedPairs() const { return m_nGeneratedPairs; }

private:
    struct Stamp {
        bool bExists = false;
        ino_t nInode = 0;
        std::int64_t nModified = 0;
        std::int64_t nSize = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

    // Whether the file at strPath changed since the last look; remembers how it is now.
    bool Written(const std::string& strPath);
    bool Rewritten(const std::string& strPath) const;
    std::string CheckSavedBy(const std::string& strPath, const CQuillmarkFileInfo& saved,
                             const std::vector<CDocument*>& documents);
    std::string CheckGeneratedFile(const std::string& strPath, const std::string& strExpected);

    std::filesystem::path m_docsFolder;
    std::filesystem::path m_outFolder;
    std::string m_strProfile;
    std::vector<std::string> m_documentPaths;
    std::string m_strFolder;
    std::string m_strMissing;
    std::string m_strDamaged;
    std::map<std::string, Stamp> m_stamps;
    std::map<std::string, std::uint64_t> m_generatedDigests;  // by absolute path
    int m_nSavedDocuments = 0;
    int m_nGeneratedPairs = 0;
};
