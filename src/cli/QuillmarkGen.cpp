#include "cli/QuillmarkGen.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <optional>
#include <string>

#include "cli/DescriptionReader.h"
#include "cli/TerminalMessageBoxService.h"
#include "document/CQuillmarkFileInfo.h"
#include "framework/core/CArchive.h"
#include "framework/core/CArchiveException.h"
#include "framework/core/CFile.h"
#include "framework/core/CFileException.h"
#include "framework/core/MessageBoxService.h"
#include "generation/HeaderTemplates.h"
#include "generation/PlaceholderValues.h"

namespace {

// What the command line asks for.
struct GenOptions {
    std::string strDescription;  // a path, "-" for standard input, or empty
    std::optional<std::string> className;
    std::optional<std::string> baseClassName;
    std::optional<std::string> fileName;
    std::string strTemplates;  // a template document, or empty for the default templates
    bool bYes = false;
    bool bNo = false;

    bool NamesAny() const { return className || baseClassName || fileName; }
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void AddOptions(CLI::App& app, GenOptions& options) {
    app.add_option("DESCRIPTION", options.strDescription,
                   "JSON class description file, - for standard input");
    app.add_option("-c,--class", options.className, "class name, over the description's");
    app.add_option("-b,--base", options.baseClassName, "base class name, over the description's");
    app.add_option("-o,--file", options.fileName,
                   "output path without extension, over the description's");
    app.add_option("-t,--templates", options.strTemplates,
                   "template document whose two header templates to use");
    CLI::Option* yes = app.add_flag("-y,--yes", options.bYes, "answer Yes to every Replace it?");
    app.add_flag("-n,--no", options.bNo, "answer No to every Replace it?")->excludes(yes);
    app.set_version_flag("--version", "quillmark-gen " + VersionValue().str());
}

constexpr const char* kStandardInput = "-";

// How messages name a description.
std::string DescriptionName(const std::string& strPath) {
    return strPath == kStandardInput ? "standard input" : strPath;
}

std::string ReadAll(const std::string& strPath) {
    const bool bStandardInput = strPath == kStandardInput;
    FILE* file = bStandardInput ? stdin : std::fopen(strPath.c_str(), "rb");
    std::string bytes;
    if (file) {
        char buffer[65536];
        while (const size_t n = std::fread(buffer, 1, sizeof buffer, file)) bytes.append(buffer, n);
    }
    const int error = !file ? errno : std::ferror(file) ? errno : 0;
    if (file && !bStandardInput) std::fclose(file);
    if (error != 0) {
        throw UsageError(DescriptionName(strPath) + ": cannot be read: " + std::strerror(error));
    }
    return bytes;
}

ClassDescription LoadDescription(const GenOptions& options) {
    ClassDescription desc;
    bool bHasBaseClassFlag = false;
    if (!options.strDescription.empty()) {
        try {
            const DescriptionReader reader(ReadAll(options.strDescription));
            desc = reader.GetDescription();
            bHasBaseClassFlag = reader.HasBaseClassFlag();
        } catch (const DescriptionError& e) {
            throw UsageError(DescriptionName(options.strDescription) + ": " + e.what());
        }
    }
    if (options.className) desc.m_spec.m_strClassName = CString(*options.className);
    if (options.baseClassName) desc.m_spec.m_strBaseClassName = CString(*options.baseClassName);
    if (options.fileName) desc.m_spec.m_strFileName = CString(*options.fileName);
    // There is no options dialog to set it, so it follows the base class name of the run.
    if (!bHasBaseClassFlag)
        desc.m_options.m_bHasBaseClass = !desc.m_spec.m_strBaseClassName.IsEmpty();
    return desc;
}

// A template document read as the desktop program opens one: both texts or nothing, and an
// empty file holds two empty templates.
CQuillmarkFileInfo ReadTemplateDocument(const std::string& strPath) {
    try {
        CFile file{CString(strPath)};
        CQuillmarkFileInfo templates;
        if (file.GetLength() != 0) {
            CArchive ar(file);
            templates.Serialize(ar);
        }
        return templates;
    } catch (const CFileException& e) {
        throw UsageError(strPath + ": cannot be read: " + std::strerror(e.GetOsError()));
    } catch (const CArchiveException&) {
        throw UsageError(strPath +
                         ": not a template document: it ends before its two texts are complete");
    } catch (const std::bad_alloc&) {
        throw UsageError(strPath + ": not enough memory to read it");
    }
}

CQuillmarkFileInfo LoadTemplates(const GenOptions& options) {
    if (!options.strTemplates.empty()) return ReadTemplateDocument(options.strTemplates);
    CQuillmarkFileInfo templates;
    templates.m_strHFileHeader = CString(kDefaultHFileHeader);
    templates.m_strCppFileHeader = CString(kDefaultCppFileHeader);
    return templates;
}

TerminalMessageBoxService::Answer AnswerOf(const GenOptions& options) {
    if (options.bYes) return TerminalMessageBoxService::Answer::kYes;
    if (options.bNo) return TerminalMessageBoxService::Answer::kNo;
    return TerminalMessageBoxService::Answer::kAsk;
}

}  // namespace

int QuillmarkGen::Run(int argc, char** argv) {
    CLI::App app("Writes the .h and .cpp files of a new class.", "quillmark-gen");
    GenOptions options;
    AddOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int status = app.exit(e);
        return status == 0 ? kSucceeded : kUsageError;
    }
    if (options.strDescription.empty() && !options.NamesAny()) {
        std::cerr << app.help();
        return kUsageError;
    }

    TerminalMessageBoxService messageBoxes(AnswerOf(options));
    try {
        ClassDescription desc = LoadDescription(options);
        const CQuillmarkFileInfo templates = LoadTemplates(options);
        return desc.Generate(&templates) ? kSucceeded : kRunFailed;
    } catch (const UsageError& e) {
        std::cerr << "quillmark-gen: " << e.what() << '\n';
        return kUsageError;
    } catch (const std::bad_alloc&) {
        AfxMessageBox("No Memory");
        return kRunFailed;
    }
}
