/*
 * Finds out which documents, generated files and profile the program has written, and compares
 * their content with what the program held or showed. Written is the base: it compares a file's
 * stamp with the one in m_stamps and stores the new one, so a change is reported once. The
 * constructor records the starting state, then CheckDocuments, CheckGenerated and CheckProfile
 * look at changes after actions. Generated files that pass leave a digest in m_generatedDigests,
 * against which CheckFolders compares the output folder. The checks return a description of what
 * is wrong, or an empty string.
 */
#include "WrittenFiles.h"

#include <sys/stat.h>

#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <optional>

#include "document/CQuillmarkDoc.h"
#include "framework/core/CArchive.h"
#include "framework/core/CFile.h"
#include "framework/core/Profile.h"
#include "framework/gui/qt/QtNative.h"
#include "generation/CGenFile.h"
#include "generation/GenerationSteps.h"
#include "resources/ResourceIds.h"
#include "support/TempDir.h"
#include "ui/CQuillmarkView.h"
#include "ui/TemplateTextCodec.h"

namespace fs = std::filesystem;

namespace {

// Gives the paths doc1 to doc4. Only doc4 is written in advance; the others do not exist until
// something saves them.
constexpr int kDocumentFiles = 4;

// A document written where the program comes from, in Windows-1252: its "é", "ß" and "€"
// are the bytes E9, DF and 80, which are no UTF-8.
constexpr char kWindows1252Document[] =
    "\x11// Gr\xF6\xDF"
    "e \x80 caf\xE9\r\n\x08// \xE9t\xE9\r\n";

// A document that announces more than it holds: opening it must fail cleanly.
constexpr char kDamagedDocument[] = "\xFF\xFF\xFF\x7F\x00\x00partial";

std::uint64_t Digest(std::string_view bytes) {
    std::uint64_t nHash = 14695981039346656037ull;  // FNV-1a
    for (const char ch : bytes) {
        // The cast matters where char is signed: the byte E9 would otherwise be extended to a
        // negative value and flip the upper 56 bits of the hash as well.
        nHash = (nHash ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    }
    return nHash;
}

// The templates of a document file read whole, as the program reads them; nothing when the
// file is not a complete document with nothing after its two texts.
std::optional<CQuillmarkFileInfo> ReadWholeDocument(const std::string& strPath) {
    // An exception while opening or reading means the same to the caller as bytes left over: the
    // file is not a whole document.
    try {
        CFile file{CString(strPath)};
        CQuillmarkFileInfo fileInfo;
        CArchive ar(file);
        fileInfo.Serialize(ar);
        if (file.GetPosition() != file.GetLength()) return std::nullopt;
        return fileInfo;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The text a template box shows, as it would be read back: line breaks as LF.
QString ShownText(const CQuillmarkView& view, int nIDC) {
    const CWnd* pBox = view.GetDlgItem(nIDC);
    const auto* pEdit = pBox ? qobject_cast<const QPlainTextEdit*>(QtWidget(*pBox)) : nullptr;
    if (!pEdit) return {};
    // toRawText keeps no-break spaces, which toPlainText would turn into plain spaces and so hide
    // a difference. In return it separates blocks by U+2029, which has to be replaced here.
    return pEdit->document()
        ->toRawText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Where two texts part: the position and the characters there, as code points.
std::string FirstDifference(const QString& strShown, const QString& strReopened) {
    // For "abc" shown and "abX" reopened, i stops at 2 and the result is "at character 2 shown
    // U+63, reopened U+58". At most four units are listed, and "(end)" stands for a text that
    // stops there.
    qsizetype i = 0;
    while (i < strShown.size() && i < strReopened.size() && strShown[i] == strReopened[i]) ++i;
    const auto codes = [i](const QString& strText) {
        std::string strCodes;
        for (qsizetype j = i; j < strText.size() && j < i + 4; ++j) {
            strCodes += " U+" + QString::number(strText[j].unicode(), 16).toUpper().toStdString();
        }
        return strCodes.empty() ? std::string(" (end)") : strCodes;
    };
    return "at character " + std::to_string(i) + " shown" + codes(strShown) + ", reopened" +
           codes(strReopened);
}

// What is wrong when the templates, opened again, do not show what view showed when they
// were saved; nothing when they do.
std::string ReopenedAsShown(const CQuillmarkFileInfo& saved, const CQuillmarkView& view) {
    // The encoding is worked out from both templates together and used for both, so neither may be
    // decoded on its own.
    const TemplateTextCodec::Encoding encoding =
        TemplateTextCodec::EncodingOf(saved.m_strHFileHeader, saved.m_strCppFileHeader);
    const struct {
        const CString& strBytes;
        int nIDC;
    } kTemplates[] = {{saved.m_strHFileHeader, IDC_HFILE_HEADER},
                      {saved.m_strCppFileHeader, IDC_CPPFILE_HEADER}};
    for (const auto& templ : kTemplates) {
        // As the box shows the text: its line breaks as LF.
        const QString strReopened =
            QString::fromStdString(TemplateTextCodec::Decode(templ.strBytes, encoding).str())
                .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        const QString strShown = ShownText(view, templ.nIDC);
        if (strReopened != strShown) {
            return "box " + std::to_string(templ.nIDC) + ": " +
                   FirstDifference(strShown, strReopened);
        }
    }
    return {};
}

// Gives a file one spelling, so that it can serve as a key in the maps: in /tmp/out, "../out/a.h"
// becomes "/tmp/out/a.h". An empty path stays empty and therefore matches none of the document
// paths.
std::string AbsolutePath(const CString& strPath) {
    if (strPath.IsEmpty()) return {};
    return fs::absolute(fs::path(strPath.str())).lexically_normal().string();
}

// A missing file, a folder and an empty file all read as an empty string.
std::string ReadIfExists(const std::string& strPath) {
    std::error_code ec;
    return fs::is_regular_file(strPath, ec) ? ReadFileBytes(strPath) : std::string();
}

}  // namespace

// The folder paths are built from the member m_docsFolder, because the parameter has been moved
// from; the member must therefore be declared before them.
WrittenFiles::WrittenFiles(fs::path docsFolder, fs::path outFolder, fs::path profile)
    : m_docsFolder(std::move(docsFolder)),
      m_outFolder(std::move(outFolder)),
      m_strProfile(profile.string()),
      m_strFolder((m_docsFolder / "Folder").string()),
      m_strMissing((m_docsFolder / "missing" / "doc").string()),
      m_strDamaged((m_docsFolder / "damaged").string()) {
    fs::create_directories(m_outFolder);
    fs::create_directories(m_strFolder);
    // The length is given because the bytes contain zeros, at which a plain C string would end;
    // the 1 taken off is the literal's own terminator.
    WriteFileBytes(m_strDamaged, std::string(kDamagedDocument, sizeof kDamagedDocument - 1));
    for (int i = 1; i <= kDocumentFiles; ++i) {
        m_documentPaths.push_back((m_docsFolder / ("doc" + std::to_string(i))).string());
    }
    WriteFileBytes(m_documentPaths.back(),
                   std::string(kWindows1252Document, sizeof kWindows1252Document - 1));
    // The results are dropped on purpose: these calls only record the state before the run, so
    // that the files written here do not count as the program's.
    for (const std::string& strPath : m_documentPaths) Written(strPath);
    Written(m_strDamaged);
    Written(m_strProfile);
}

// Asking uses up the answer: a second call without a write in between returns false. Deletion
// counts as a change, since a failed stat leaves the empty stamp.
bool WrittenFiles::Written(const std::string& strPath) {
    struct stat status {};
    Stamp now;
    if (stat(strPath.c_str(), &status) == 0) {
        now = {
            true, status.st_ino,
            static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec,
            static_cast<std::int64_t>(status.st_size)};
    }
    // A path not seen before starts with an empty stamp, so an existing file is reported as
    // written and a missing one is not. CheckGenerated relies on this for a file's first
    // generation.
    Stamp& before = m_stamps[strPath];
    const bool bChanged = !(before == now);
    before = now;
    return bChanged;
}

std::string WrittenFiles::CheckDocuments(const std::vector<CDocument*>& documents,
                                         bool bClosedAny) {
    if (Written(m_strDamaged)) return "the damaged document " + m_strDamaged + " was written";
    for (const std::string& strPath : m_documentPaths) {
        if (!Written(strPath)) continue;
        ++m_nSavedDocuments;
        const std::optional<CQuillmarkFileInfo> saved = ReadWholeDocument(strPath);
        if (!saved) return "the saved document " + strPath + " does not reopen whole";
        // The document that was closed may be the one that saved the file, and it can no longer be
        // compared.
        if (bClosedAny) continue;
        if (std::string strWrong = CheckSavedBy(strPath, *saved, documents); !strWrong.empty()) {
            return "the saved document " + strPath + " " + strWrong;
        }
    }
    return {};
}

// One of the open, unmodified documents with the path (several may have it) saved it: it holds
// the templates saved, and its last view, whose text was saved, shows them.
std::string WrittenFiles::CheckSavedBy(const std::string& strPath, const CQuillmarkFileInfo& saved,
                                       const std::vector<CDocument*>& documents) {
    std::string strWrong = "reopens to other templates";
    for (CDocument* pDocument : documents) {
        const auto* pDoc = dynamic_cast<const CQuillmarkDoc*>(pDocument);
        if (!pDoc || pDoc->IsModified() || AbsolutePath(pDoc->GetPathName()) != strPath ||
            pDoc->m_fileInfo.m_strHFileHeader != saved.m_strHFileHeader ||
            pDoc->m_fileInfo.m_strCppFileHeader != saved.m_strCppFileHeader) {
            continue;
        }
        const auto* pLastView = dynamic_cast<const CQuillmarkView*>(pDoc->GetViews().back());
        // A last view of another type has no template boxes to compare, so equal templates are
        // enough.
        strWrong = pLastView ? ReopenedAsShown(saved, *pLastView) : std::string();
        if (strWrong.empty()) return {};
        // Not yet final: another document with the same path may still match, and one match is
        // enough.
        strWrong = "reopens to other text than was shown, " + strWrong;
    }
    return strWrong;
}

std::string WrittenFiles::CheckGenerated(const CQuillmarkView& view) {
    const std::string strH = AbsolutePath(HeaderPath(view.m_desc));
    const std::string strCpp = AbsolutePath(ImplementationPath(view.m_desc));
    // Written must come first in each pair: it has to run to renew the stamp, while the costlier
    // Rewritten reads the file only when the stamp shows no change.
    const bool bWroteH = Written(strH) || Rewritten(strH);
    if (bWroteH != (Written(strCpp) || Rewritten(strCpp))) {
        return "of " + strH + " and " + strCpp + " only one was written";
    }
    // Neither file written is no error; without m_pFileInfo there are no templates to compose the
    // expected texts from.
    if (!bWroteH || !view.m_pFileInfo) return {};
    ++m_nGeneratedPairs;
    CGenFile hFile;
    CGenFile cppFile;
    // Composes both texts again in memory from the view's present description and templates, so
    // the check must run before either changes after a generation.
    ComposeTexts(view.m_desc, view.m_pFileInfo->m_strHFileHeader,
                 view.m_pFileInfo->m_strCppFileHeader, hFile, cppFile);
    if (std::string strWrong = CheckGeneratedFile(strH, hFile.m_strText.str()); !strWrong.empty()) {
        return strWrong;
    }
    return CheckGeneratedFile(strCpp, cppFile.m_strText.str());
}

// A file's identity can repeat (a freed inode number, a coarse clock): a generated file whose
// content is no longer what was checked has been written too.
bool WrittenFiles::Rewritten(const std::string& strPath) const {
    // A path without a digest is not judged here. A generated file that has been deleted reads as
    // empty, so it counts as rewritten unless it was empty before.
    const auto it = m_generatedDigests.find(strPath);
    return it != m_generatedDigests.end() && Digest(ReadIfExists(strPath)) != it->second;
}

std::string WrittenFiles::CheckGeneratedFile(const std::string& strPath,
                                             const std::string& strExpected) {
    const std::string strWritten = ReadIfExists(strPath);
    if (strWritten != strExpected) {
        return "the generated file " + strPath + " (" + std::to_string(strWritten.size()) +
               " bytes) is not what its description generates (" +
               std::to_string(strExpected.size()) + " bytes)";
    }
    // Stored only after the content matched, so a digest stands for checked content; generating
    // the file again replaces it.
    m_generatedDigests[strPath] = Digest(strWritten);
    return {};
}

std::string WrittenFiles::CheckProfile() {
    if (!Written(m_strProfile)) return {};
    std::error_code ec;
    // A profile that was removed also counts as changed, but is no error.
    if (!fs::exists(m_strProfile, ec)) return {};
    if (Profile(m_strProfile).WasDamaged()) return "the profile was written damaged";
    return {};
}

void WrittenFiles::DamageProfile() {
    fs::create_directories(fs::path(m_strProfile).parent_path());
    // The 24 covers 15 bytes of text lines, a zero byte, a control byte and the 7 letters of
    // "garbage". It must follow a change of the literal, which cannot be measured as a C string
    // because of the zero.
    WriteFileBytes(m_strProfile, std::string("[window]\nlft=1\n\0\x01garbage", 24));
    // Records this write, so that CheckProfile does not blame the program for the damage.
    Written(m_strProfile);
}

std::string WrittenFiles::CheckFolders() const {
    for (const fs::directory_entry& entry : fs::directory_iterator(m_outFolder)) {
        const std::string strPath = entry.path().lexically_normal().string();
        const auto it = m_generatedDigests.find(strPath);
        if (it == m_generatedDigests.end()) return "the output folder holds " + strPath;
        if (Digest(ReadIfExists(strPath)) != it->second) return strPath + " changed afterwards";
    }
    // The other direction: a generated file must still exist, including one that was generated
    // outside the output folder.
    for (const auto& [strPath, nDigest] : m_generatedDigests) {
        if (!fs::exists(strPath)) return "the generated file " + strPath + " is gone";
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(m_docsFolder)) {
        const std::string strPath = entry.path().string();
        // The documents may be absent, but nothing else may appear. A folder "missing" would be
        // reported, so the program must not create the parent of m_strMissing.
        const bool bKnown = strPath == m_strFolder || strPath == m_strDamaged ||
                            std::find(m_documentPaths.begin(), m_documentPaths.end(), strPath) !=
                                m_documentPaths.end();
        if (!bKnown) return "the documents folder holds " + strPath;
    }
    if (!fs::is_empty(m_strFolder)) return "something was written into " + m_strFolder;
    if (ReadIfExists(m_strDamaged) != std::string(kDamagedDocument, sizeof kDamagedDocument - 1)) {
        return "the damaged document changed";
    }
    const fs::path profile(m_strProfile);
    for (const fs::directory_entry& entry : fs::directory_iterator(profile.parent_path())) {
        const std::string strName = entry.path().filename().string();
        // For a profile named "app.ini", "app.ini.damaged" and "app.ini.damaged2" may lie beside
        // it, while a leftover "app.ini.tmp" is reported.
        if (strName != profile.filename().string() &&
            !strName.starts_with(profile.filename().string() + ".damaged")) {
            return "the profile's folder holds " + strName;
        }
    }
    return {};
}
