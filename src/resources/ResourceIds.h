#pragma once

#include "framework/core/Types.h"

// The program's resource numbers, defined here once: the string table, the dialog templates,
// the model, the generation run, the program's windows, its tests and its tools all name them
// from this header, which holds nothing else. The framework's own numbers (standard commands,
// its strings) are in src/framework/gui/CommandIds.h.

// Resource sets: the main frame's and the document type's (title string, menu bar,
// accelerators, icon, toolbar bitmap).
inline constexpr UINT IDR_MAINFRAME = 2;
inline constexpr UINT IDR_QUILLMARK_TYPE = 3;

// The little help window; every "&Help" button sends it up to the main frame.
inline constexpr UINT ID_USAGE = 32771;

// The "Cl&ass" menu: a document window's class description as a file, and the code style.
inline constexpr UINT ID_OPEN_DESCRIPTION = 32772;
inline constexpr UINT ID_SAVE_DESCRIPTION = 32773;
inline constexpr UINT ID_CODE_STYLE = 32774;

// Dialog templates.
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDD_QUILLMARK_FORM = 101;
inline constexpr UINT IDD_CREATE_CLASS = 102;
inline constexpr UINT IDD_CLASS_OPTIONS = 106;
inline constexpr UINT IDD_LITTLE_HELP = 107;
inline constexpr UINT IDD_MEMBERS = 109;
inline constexpr UINT IDD_MEMBER = 110;
inline constexpr UINT IDD_CODE_STYLE = 111;

// Controls of the About box (100).
inline constexpr int IDC_VERSION = 1037;

// Controls of the template form (101).
inline constexpr int IDC_HFILE_HEADER = 1000;
inline constexpr int IDC_CPPFILE_HEADER = 1001;
inline constexpr int IDC_GENERATE_CLASS = 1002;
inline constexpr int IDC_DEFAULTS = 1004;

// Controls of Create Class (102).
inline constexpr int IDC_FILE_NAME = 1005;
inline constexpr int IDC_VIRTUAL_DESTRUCTOR = 1006;
inline constexpr int IDC_PUBLIC_FUNCTIONS = 1007;
inline constexpr int IDC_VIRTUAL_PUBLIC_FUNCTIONS = 1008;
inline constexpr int IDC_IMPL_FUNCTIONS = 1009;
inline constexpr int IDC_VIRTUAL_IMPL_FUNCTIONS = 1010;
inline constexpr int IDC_PUBLIC_DATA = 1011;
inline constexpr int IDC_PROTECTED_DATA = 1012;
inline constexpr int IDC_PRIVATE_DATA = 1013;
inline constexpr int IDC_BROWSE = 1014;
inline constexpr int IDC_CLASS_NAME = 1015;
inline constexpr int IDC_BASE_CLASS_NAME = 1016;
inline constexpr int IDC_COPY_CONSTRUCTOR = 1017;
inline constexpr int IDC_ASSIGN_OPERATOR = 1018;
inline constexpr int IDC_DEFAULT_CONSTRUCTOR = 1019;
inline constexpr int IDC_MORE = 1020;
inline constexpr int IDC_PROPERTIES_ON = 1025;
inline constexpr int IDC_PROPERTIES_OFF = 1026;
inline constexpr int IDC_MEMBERS = 1038;

// Controls of the class options (106).
inline constexpr int IDC_SCHEMA = 1000;
inline constexpr int IDC_LOCAL_FATHER = 1023;
inline constexpr int IDC_LOCAL_CONST_REF = 1024;
inline constexpr int IDC_TYPEDEFS_ON = 1025;
inline constexpr int IDC_TYPEDEFS_OFF = 1026;
inline constexpr int IDC_KIND_NONE = 1027;  // first of the radio group
inline constexpr int IDC_KIND_DYNAMIC = 1028;
inline constexpr int IDC_KIND_DYNCREATE = 1029;
inline constexpr int IDC_LOCAL_CONST_PTR = 1030;
inline constexpr int IDC_LOCAL_REF = 1031;
inline constexpr int IDC_LOCAL_PTR = 1032;
inline constexpr int IDC_KIND_SERIAL = 1033;
inline constexpr int IDC_MFC_GROUP = 1034;
inline constexpr int IDC_SCHEMA_LABEL = 1035;
inline constexpr int IDC_MESSAGE_MAP = 1036;
inline constexpr int IDC_GLOBAL_CONST_REF = 1037;
inline constexpr int IDC_GLOBAL_CONST_PTR = 1038;
inline constexpr int IDC_GLOBAL_REF = 1039;
inline constexpr int IDC_GLOBAL_PTR = 1040;
inline constexpr int IDC_OPTIONS_MEMBERS = 1041;
inline constexpr int IDC_DEBUG_NEW = 1054;

// Controls of the member list (109).
inline constexpr int IDC_MEMBERS_LIST = 1039;
inline constexpr int IDC_ADD = 1040;
inline constexpr int IDC_DELETE = 1041;
inline constexpr int IDC_CHANGE = 1048;
inline constexpr int IDC_COPY = 1049;
inline constexpr int IDC_PASTE = 1050;

// Controls of the member editor (110).
inline constexpr int IDC_NAME = 1042;
inline constexpr int IDC_KIND = 1045;
inline constexpr int IDC_INIT = 1046;
inline constexpr int IDC_TYPE = 1047;
inline constexpr int IDC_PROTECTION = 1048;
inline constexpr int IDC_CONST = 1051;
inline constexpr int IDC_STATIC_FLAG = 1052;
inline constexpr int IDC_CLEAR = 1053;

// Controls of the Code Style dialog (111).
inline constexpr int IDC_PRAGMA_ONCE = 1060;
inline constexpr int IDC_NAMESPACE = 1061;
inline constexpr int IDC_DEFAULTED = 1062;
inline constexpr int IDC_HEADER_EXTENSION = 1063;
inline constexpr int IDC_SOURCE_EXTENSION = 1064;

// Strings. A list of texts (ResString) is named by its first number.
inline constexpr UINT IDS_FILE_EXISTS = 61216;  // "\nThis file exist.\nReplace it?"
inline constexpr UINT IDS_IDENTICAL_NAMES = 61217;
inline constexpr UINT IDS_CLASS_WITHOUT_NAME = 61218;
inline constexpr UINT IDS_INVALID_NAME = 61219;  // "\" isn't definitly valid class name..."
inline constexpr UINT IDS_VERSION = 61220;       // "2.0.000"
inline constexpr UINT IDS_MEMBER_KINDS = 61221;  // "Data\t" to "Const Reference\t"
inline constexpr UINT IDS_CANNOT_LOAD_RESOURCE = 61229;
inline constexpr UINT IDS_EMPTY_TYPE_PREFIX = 61230;  // "m_"
inline constexpr UINT IDS_TYPE_PREFIXES = 61231;      // "m_ch"...: a block of 20 for each kind
inline constexpr UINT IDS_PROTECTIONS = 61501;  // "protected\t ", "private    \t ", "public    \t "
inline constexpr UINT IDS_MEMBER_CAPTION = 61510;  // + mode: "Add Data Member", "Change ..."
inline constexpr UINT IDS_CONST_MARK = 61520;      // "Const\t"
inline constexpr UINT IDS_STATIC_MARK = 61521;     // "Static\t"
inline constexpr UINT IDS_THINK_ABOUT_INIT = 61522;
inline constexpr UINT IDS_CONST_WORD = 61523;   // "const "
inline constexpr UINT IDS_STATIC_WORD = 61524;  // "static "
inline constexpr UINT IDS_DUPLICATE_NAME = 61525;
inline constexpr UINT IDS_IO_ERROR = 61526;      // "I/O Error"
inline constexpr UINT IDS_NO_MEMORY = 61527;     // "No Memory"
inline constexpr UINT IDS_NOT_PUT_BACK = 61528;  // ": replaced by the new text; the old ..."
