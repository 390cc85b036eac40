#pragma once

#include <optional>
#include <string>
#include <vector>

// What quillmark-gen's command line asks for.
struct GenOptions {
    std::vector<std::string> descriptions;  // paths, "-" for standard input
    std::optional<std::string> className;
    std::optional<std::string> baseClassName;
    std::optional<std::string> fileName;
    std::string strTemplates;       // a template document, or empty for the default templates
    std::string strHTemplate;       // a file whose text is the .h template, or empty
    std::string strCppTemplate;     // a file whose text is the .cpp template, or empty
    std::string strWriteTemplates;  // where to write the template document, or empty
    bool bYes = false;
    bool bNo = false;
    bool bDryRun = false;
    bool bDiff = false;
    std::string strLineEnds;  // "lf", "crlf", or empty for the line ends as composed
    bool bPrintDescription = false;
    std::optional<std::string> project;  // a Visual Studio project, over the description's
    // The code style, over the description's; a flag that is not given keeps the description's.
    bool bPragmaOnce = false;
    std::optional<std::string> namespaceName;
    bool bDefaulted = false;
    std::optional<std::string> headerExtension;
    std::optional<std::string> sourceExtension;

    bool NamesAny() const { return className || baseClassName || fileName; }
    bool StyleAny() const {
        return bPragmaOnce || namespaceName || bDefaulted || headerExtension || sourceExtension;
    }
    // --write-templates writes the template document and nothing else.
    bool WritesTemplatesOnly() const { return !strWriteTemplates.empty(); }
    // The texts are built before anything is asked, to be shown, compared or converted.
    bool Previews() const { return bDryRun || bDiff || !strLineEnds.empty(); }
};
