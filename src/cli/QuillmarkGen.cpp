#include "cli/QuillmarkGen.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <new>
#include <sstream>
#include <string>

#include "cli/ConsoleOutput.h"
#include "cli/GenOptions.h"
#include "cli/PreviewRun.h"
#include "cli/ProjectUpdates.h"
#include "cli/TemplateFiles.h"
#include "cli/TerminalMessageBoxService.h"
#include "description/DescriptionCheck.h"
#include "description/DescriptionReader.h"
#include "description/DescriptionWriter.h"
#include "document/CQuillmarkFileInfo.h"
#include "framework/core/CFile.h"
#include "framework/core/CFileException.h"
#include "framework/core/MessageBoxService.h"
#include "framework/core/Platform.h"
#include "framework/core/StringTable.h"
#include "generation/GenerationBatch.h"
#include "generation/GenerationSteps.h"
#include "generation/PlaceholderValues.h"
#include "resources/ResourceIds.h"
#include "resources/StringResources.h"

namespace {

constexpr const char* kStandardInput = "-";

// A fault of the command line or of a description, reported with the program's name.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The usage line shows the repeatable description as "[DESCRIPTION]...".
class GenFormatter : public CLI::Formatter {
public:
    std::string make_option_usage(const CLI::Option* opt) const override {
        if (!opt->get_positional()) return CLI::Formatter::make_option_usage(opt);
        return "[" + opt->get_name() + "]...";
    }
};

void AddOptions(CLI::App& app, GenOptions& options) {
    app.formatter(std::make_shared<GenFormatter>());
    app.allow_windows_style_options(false);  // on Windows, /path is a description, not /option
    app.add_option("DESCRIPTION", options.descriptions,
                   "JSON class description files, - for standard input; one run each");
    app.add_option("-c,--class", options.className, "class name, over the description's");
    app.add_option("-b,--base", options.baseClassName, "base class name, over the description's");
    app.add_option("-o,--file", options.fileName,
                   "output path without extension, over the description's");
    app.add_option("-t,--templates", options.strTemplates,
                   "template document whose two header templates to use")
        ->type_name("DOC");
    app.add_option("--h-template", options.strHTemplate,
                   "file whose text, as it is, is the .h template, over the default or -t's")
        ->type_name("FILE");
    app.add_option("--cpp-template", options.strCppTemplate,
                   "file whose text, as it is, is the .cpp template, over the default or -t's")
        ->type_name("FILE");
    app.add_option("--write-templates", options.strWriteTemplates,
                   "write the template document of the templates in effect, and nothing else")
        ->type_name("DOC");
    CLI::Option* yes = app.add_flag("-y,--yes", options.bYes, "answer Yes to every Replace it?");
    app.add_flag("-n,--no", options.bNo, "answer No to every Replace it?")->excludes(yes);
    app.add_flag("--dry-run", options.bDryRun,
                 "write nothing; print the two texts, each after a line ==> PATH <==");
    app.add_flag("--diff", options.bDiff,
                 "print a unified diff before each Replace it?; with --dry-run, the diffs only");
    app.add_option("--line-ends", options.strLineEnds,
                   "make every line end of both files LF or CR LF; without it they stay as "
                   "composed")
        ->check(CLI::IsMember({"lf", "crlf"}));
    app.add_flag("--print-description", options.bPrintDescription,
                 "print the effective description as JSON and write nothing");
    app.add_flag("--pragma-once", options.bPragmaOnce,
                 "#pragma once in place of the include guard");
    app.add_option("--namespace", options.namespaceName,
                   "the class inside namespace NAME, such as geo::shapes; over the "
                   "description's")
        ->type_name("NAME");
    app.add_flag("--defaulted", options.bDefaulted,
                 "special members = default wherever the compiler's own would do");
    app.add_option("--header-ext", options.headerExtension,
                   "the header's extension, such as .hpp (.h without it); over the description's")
        ->type_name("EXT");
    app.add_option("--source-ext", options.sourceExtension,
                   "the implementation file's extension, such as .cxx (.cpp without it); over "
                   "the description's")
        ->type_name("EXT");
    app.add_option("--add-to-project", options.project,
                   "add the files to this Visual Studio project (.vcxproj) and its .filters, "
                   "over the description's")
        ->type_name("PROJECT");
    app.footer(
        "A description's \"project\" key names the project as --add-to-project does.\n"
        "Exit status: 0 written, 1 run stopped, 2 usage or description error,\n"
        "3 written but the project not changed.\n\n"
        "Example: the class CShape into src/Shape.h and src/Shape.cpp, added to Draw.vcxproj\n"
        "and Draw.vcxproj.filters:\n"
        "  quillmark-gen -y -c CShape -b CObject -o src/Shape --add-to-project Draw.vcxproj");
    app.set_version_flag("--version", "quillmark-gen " + VersionValue().str());
}

void ReportError(const std::exception& e) {
    ConsoleOutput::PrintMessage("quillmark-gen: " + std::string(e.what()) + "\n");
}

// How messages name a description.
std::string DescriptionName(const std::string& strPath) {
    return strPath == kStandardInput ? "standard input" : strPath;
}

// A description's bytes, and whether they came from a stream, which cannot be read again.
struct DescriptionBytes {
    std::string bytes;
    bool bStream = false;
};

// The whole description at strPath: a file, or a stream read to its end.
DescriptionBytes ReadAll(const std::string& strPath) {
    try {
        CFile file(CString(strPath), CFile::Accept::kStreamsToo, kDescriptionSizeLimit);
        return {file.ReadToEnd(DescriptionReader::kSpareBytes), file.IsStream()};
    } catch (const CFileException& e) {
        throw UsageError("cannot be read: " + e.GetReason().str());
    }
}

// The description at strPath, read. A file's memory is given back as it is parsed, and the file
// read again only for the messages about text that is no JSON; a stream, which cannot be read
// again, is kept whole while it is parsed.
DescriptionReader ReadDescription(const std::string& strPath) {
    DescriptionBytes read = ReadAll(strPath);
    if (read.bStream)
        return DescriptionReader(read.bytes, read.bytes.capacity() - read.bytes.size());
    return DescriptionReader(std::move(read.bytes), [&strPath] { return ReadAll(strPath).bytes; });
}

// What one run is given: the class and the project to add its files to.
struct RunInput {
    ClassDescription desc;
    std::optional<std::string> project;
};

void ApplyStyleOptions(const GenOptions& options, CodeStyle& style) {
    if (options.bPragmaOnce) style.m_bPragmaOnce = TRUE;
    if (options.namespaceName) style.m_strNamespace = CString(*options.namespaceName);
    if (options.bDefaulted) style.m_bDefaulted = TRUE;
    if (options.headerExtension) style.m_strHeaderExtension = CString(*options.headerExtension);
    if (options.sourceExtension) style.m_strSourceExtension = CString(*options.sourceExtension);
}

// The names, the code style and the project of the command line over the description's.
// Without a description's hasBaseClass, which no options dialog set, the flag follows the base
// class name of the run.
void ApplyOptions(const GenOptions& options, bool bHasBaseClassFlag, RunInput& input) {
    ClassDescription& desc = input.desc;
    if (options.className) desc.m_spec.m_strClassName = CString(*options.className);
    if (options.baseClassName) desc.m_spec.m_strBaseClassName = CString(*options.baseClassName);
    if (options.fileName) desc.m_spec.m_strFileName = CString(*options.fileName);
    if (!bHasBaseClassFlag) {
        desc.m_options.m_bHasBaseClass = !desc.m_spec.m_strBaseClassName.IsEmpty();
    }
    ApplyStyleOptions(options, desc.m_style);
    if (options.project) input.project = options.project;
}

// The places the check names: a key of the description, or the option that set it over it.
DescriptionPlaces PlacesOf(const GenOptions& options, bool bDescription) {
    DescriptionPlaces places;
    if (options.fileName || !bDescription) places.strFileName = "-o";
    if (options.namespaceName) places.strNamespace = "--namespace";
    if (options.headerExtension) places.strHeaderExtension = "--header-ext";
    if (options.sourceExtension) places.strSourceExtension = "--source-ext";
    return places;
}

// A fault of the description at strPath, its name first; of the options alone without one.
[[noreturn]] void FailDescription(const std::string& strPath, const std::exception& e) {
    if (strPath.empty()) throw UsageError(e.what());
    throw UsageError(DescriptionName(strPath) + ": " + e.what());
}

// The description of one run: the file's (none for names alone), with the options' names and
// the default constructor an MFC kind needs. Unless it is only to be printed, it is refused
// where the dialogs would refuse it.
RunInput LoadDescription(const std::string& strPath, const GenOptions& options) {
    RunInput input;
    ClassDescription& desc = input.desc;
    bool bHasBaseClassFlag = false;
    if (!strPath.empty()) {
        try {
            DescriptionReader reader = ReadDescription(strPath);
            desc = reader.TakeDescription();
            bHasBaseClassFlag = reader.HasBaseClassFlag();
            input.project = reader.GetProject();
        } catch (const DescriptionError& e) {
            FailDescription(strPath, e);
        } catch (const UsageError& e) {
            FailDescription(strPath, e);
        }
    }
    ApplyOptions(options, bHasBaseClassFlag, input);
    // As the run will have it, also when it is only printed.
    desc.ApplyMfcKindRule();
    if (!options.bPrintDescription) {
        try {
            CheckDescription(desc, PlacesOf(options, !strPath.empty()));
        } catch (const DescriptionError& e) {
            FailDescription(strPath, e);
        }
    }
    return input;
}

TerminalMessageBoxService::Answer AnswerOf(const GenOptions& options) {
    if (options.bYes) return TerminalMessageBoxService::Answer::kYes;
    if (options.bNo) return TerminalMessageBoxService::Answer::kNo;
    return TerminalMessageBoxService::Answer::kAsk;
}

// What the runs of one call share: the batch their files are committed in, the projects the
// files go into, the message boxes that name the runs, and the exit status so far.
struct CallRuns {
    explicit CallRuns(TerminalMessageBoxService& boxes) : messageBoxes(boxes) {}

    GenerationBatch batch;
    ProjectUpdates projects;
    TerminalMessageBoxService& messageBoxes;
    int nStatus = QuillmarkGen::kSucceeded;

    void Raise(int nRunStatus) { nStatus = std::max(nStatus, nRunStatus); }
};

// One description's run, its status raising the call's. The files it writes are noted for
// their project once they are written, which may be after later runs (GenerationBatch); a
// failure then is shown under the run's heading, strHeading.
void RunOne(const std::string& strPath, const std::string& strHeading, const GenOptions& options,
            const CQuillmarkFileInfo& templates, CallRuns& runs) {
    try {
        RunInput input = LoadDescription(strPath, options);
        ClassDescription& desc = input.desc;
        if (options.bPrintDescription) {
            ConsoleOutput::Print(DescriptionToJson(desc, input.project));
            return;
        }
        const auto outcome = [&runs, strHeading, project = input.project,
                              strHPath = HeaderPath(desc),
                              strCppPath = ImplementationPath(desc)](BOOL bWritten) {
            if (!bWritten) {
                runs.Raise(QuillmarkGen::kRunFailed);
                if (!strHeading.empty()) runs.messageBoxes.ShowHeading(strHeading);
            } else if (project) {
                runs.projects.Add(*project, strHPath, strCppPath);
            }
        };
        if (!runs.batch.Run(desc, templates.m_strHFileHeader, templates.m_strCppFileHeader,
                            PreviewOf(options), outcome)) {
            runs.Raise(QuillmarkGen::kRunFailed);
        }
    } catch (const UsageError& e) {
        ReportError(e);
        runs.Raise(QuillmarkGen::kUsageError);
    } catch (const DescriptionError& e) {  // a description that JSON cannot hold
        ReportError(e);
        runs.Raise(QuillmarkGen::kUsageError);
    }
}

void RefuseCombinations(const GenOptions& options) {
    const bool bRunOptions = !options.descriptions.empty() || options.NamesAny() ||
                             options.StyleAny() || options.bPrintDescription ||
                             options.Previews() || options.project;
    if (options.WritesTemplatesOnly() && bRunOptions) {
        throw UsageError(
            "--write-templates writes the template document and nothing else: give "
            "no description and no option of a run with it");
    }
    if (options.strWriteTemplates == kStandardInput) {
        throw UsageError("--write-templates: - is no file; name the template document to write");
    }
    const std::string* inputs[] = {&options.strTemplates, &options.strHTemplate,
                                   &options.strCppTemplate};
    const auto nFromStandardInput =
        std::count(options.descriptions.begin(), options.descriptions.end(), kStandardInput) +
        std::count_if(std::begin(inputs), std::end(inputs),
                      [](const std::string* pInput) { return *pInput == kStandardInput; });
    if (nFromStandardInput > 1) {
        throw UsageError("standard input can be read once: give - for one input only");
    }
    if (options.descriptions.size() > 1 && options.NamesAny()) {
        throw UsageError("-c, -b and -o name one class: give one description with them");
    }
    if (options.descriptions.size() > 1 && options.bPrintDescription) {
        throw UsageError("--print-description prints one description: give one");
    }
}

// Parses the command line and runs what it asks for; the exit status.
int ParseAndRun(int argc, char** argv) {
    StringTable::Install(StringResources());
    CLI::App app("Writes the .h and .cpp files of a new class.", "quillmark-gen");
    GenOptions options;
    AddOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = app.exit(e, out, err);
        ConsoleOutput::PrintMessage(err.str());
        ConsoleOutput::Print(out.str());
        return status == 0 ? QuillmarkGen::kSucceeded : QuillmarkGen::kUsageError;
    }
    if (options.descriptions.empty() && !options.NamesAny() && !options.WritesTemplatesOnly()) {
        ConsoleOutput::PrintMessage(app.help());
        return QuillmarkGen::kUsageError;
    }

    TerminalMessageBoxService messageBoxes(AnswerOf(options));
    try {
        RefuseCombinations(options);
        const CQuillmarkFileInfo templates = TemplatesInEffect(options);
        if (options.WritesTemplatesOnly()) {
            return WriteTemplateDocument(CString(options.strWriteTemplates), templates)
                       ? QuillmarkGen::kSucceeded
                       : QuillmarkGen::kRunFailed;
        }
        CallRuns runs(messageBoxes);
        if (options.descriptions.empty()) RunOne("", "", options, templates, runs);
        for (const std::string& strPath : options.descriptions) {
            const std::string strHeading = options.descriptions.size() > 1 ? strPath + ":" : "";
            messageBoxes.SetHeading(strHeading);
            RunOne(strPath, strHeading, options, templates, runs);
        }
        runs.batch.Commit();
        if (!runs.projects.Apply(options)) runs.Raise(QuillmarkGen::kProjectNotChanged);
        return runs.nStatus;
    } catch (const UsageError& e) {
        ReportError(e);
        return QuillmarkGen::kUsageError;
    } catch (const TemplatesError& e) {
        if (*e.what() != '\0') ReportError(e);
        return QuillmarkGen::kUsageError;
    } catch (const std::bad_alloc&) {
        AfxMessageBox(IDS_NO_MEMORY);
        return QuillmarkGen::kRunFailed;
    }
}

}  // namespace

int QuillmarkGen::Run(int argc, char** argv) {
    Platform::RaiseOpenFileLimit();  // a batch's pairs then wait for one commit
    try {
        const int status = ParseAndRun(argc, argv);
        ConsoleOutput::CloseStandardOutput();
        return status;
    } catch (const ConsoleOutput::WriteError& e) {
        ReportError(e);
        return kRunFailed;
    }
}
