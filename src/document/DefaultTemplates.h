#pragma once

#include <string_view>

// The two header templates every new document starts with, which the view's "Defaults" button
// puts back. Lines end with CR LF; the rule lines are 67 slashes.
namespace DefaultTemplates {

inline constexpr std::string_view kHFileHeader =
    "///////////////////////////////////////////////////////////////////\r\n"
    "// Header File <FileName>.h\r\n"
    "// class <ClassName>\r\n"
    "//\r\n"
    "// <Today>                             Author:\r\n"
    "///////////////////////////////////////////////////////////////////\r\n";

inline constexpr std::string_view kCppFileHeader =
    "///////////////////////////////////////////////////////////////////\r\n"
    "// Implementation File <FileName>.cpp\r\n"
    "// class <ClassName>\r\n"
    "//\r\n"
    "// <Today>                             Author:\r\n"
    "///////////////////////////////////////////////////////////////////\r\n"
    "\r\n"
    "\r\n"
    "#include \"stdafx.h\"\r\n"
    "\r\n"
    "#include \"<FileName>.h\"\r\n"
    "\r\n"
    "\r\n"
    "#ifdef _DEBUG\r\n"
    "#undef THIS_FILE\r\n"
    "static char BASED_CODE THIS_FILE[] = __FILE__;\r\n"
    "#endif\r\n"
    "\r\n"
    "///////////////////////////////////////////////////////////////////\r\n"
    "// class <ClassName>\r\n";

static_assert(kHFileHeader.size() == 241);
static_assert(kCppFileHeader.size() == 489);

}  // namespace DefaultTemplates
