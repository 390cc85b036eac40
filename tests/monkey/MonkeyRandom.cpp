#include "MonkeyRandom.h"

#include <QString>
#include <numeric>

namespace {

// Pieces of class, member and type names, and numbers and initialisers.
constexpr const char* kWords[] = {
    "C",    "CShape", "CObject", "CWnd",  "Count", "m_n",   "m_p",     "int", "char",
    "UINT", "DWORD",  "double",  "long",  "BYTE",  "float", "CString", "x",   "Base",
    "_",    "a1",     "Name",    "Next",  "0",     "1",     "42",      "-7",  "3.14",
    "0x1F", "NULL",   "\"txt\"", "class", "Data",  "Shape", "Item",    "tmp", "ß",
};

// Pieces of identifiers.
constexpr const char* kNamePieces[] = {"C",     "Shape", "Object", "Wnd",  "Count", "m_n", "m_p",
                                       "m_str", "Base",  "Item",   "Next", "Data",  "_",   "x"};

// Characters of other scripts, combining marks, direction marks, joiners, characters beyond
// the basic plane, the replacement character and private use; and pairs whose Windows-1252
// bytes happen to be UTF-8 too.
constexpr const char* kUnicode[] = {
    "é",       "ß",      "€",      "Ω",       "Ж",      "漢字",   "😀",      "👩‍💻",
    "e\u0301", "\u200D", "\u202E", "العربية", "\uFFFD", "\uE000", "\u00A0", "\u2028",
    "ǅ",       "𝔘",      "ﬁ",      "Ⅻ",       "ß€",     "Ã©",
};

// Control characters that a paste or an input method can bring along.
constexpr const char* kControls[] = {"\t", "\r", "\n", "\r\n", "\x1B", "\x7F", "\x01"};

enum TextKind { kWordsKind, kPrintableKind, kUnicodeKind, kControlsKind, kLongKind };
constexpr int kKindWeights[] = {45, 20, 20, 3, 12};

}  // namespace

int MonkeyRandom::Below(int nCount) {
    return static_cast<int>(m_engine() % static_cast<std::uint64_t>(nCount));
}

int MonkeyRandom::Weighted(std::span<const int> weights) {
    int nLeft = Below(std::accumulate(weights.begin(), weights.end(), 0));
    for (size_t i = 0; i < weights.size(); ++i) {
        if (nLeft < weights[i]) return static_cast<int>(i);
        nLeft -= weights[i];
    }
    return 0;
}

QString MonkeyRandom::Text() {
    switch (Weighted(kKindWeights)) {
        case kWordsKind:
            return Pieces(kWords, 1 + Below(3));
        case kPrintableKind:
            return Printable(1 + Below(16));
        case kUnicodeKind:
            return Pieces(kUnicode, 1 + Below(3)) + Pieces(kWords, Below(2));
        case kControlsKind:
            return Pieces(kWords, 1) + Pieces(kControls, 1 + Below(3)) + Pieces(kWords, 1);
        default:
            return LongText();
    }
}

QString MonkeyRandom::Name() {
    QString strName = Pieces(kNamePieces, 1 + Below(3));
    if (OneIn(3)) strName += QString::number(Below(100));
    return strName;
}

QString MonkeyRandom::Pieces(std::span<const char* const> pieces, int nCount) {
    QString strText;
    for (int i = 0; i < nCount; ++i) strText += QString::fromUtf8(Pick(pieces));
    return strText;
}

QString MonkeyRandom::Printable(int nLength) {
    QString strText;
    while (strText.size() < nLength) {
        const char ch = static_cast<char>(' ' + Below('~' - ' ' + 1));
        if (ch != '/' && ch != '\\') strText += QChar::fromLatin1(ch);
    }
    return strText;
}

// Mostly a few hundred to a few thousand characters; sometimes tens of thousands; now and
// then more than 65535, past the short forms of a document's length prefix.
QString MonkeyRandom::LongText() {
    constexpr int kLengthWeights[] = {70, 25, 5};
    constexpr int kLengths[][2] = {{200, 2000}, {2000, 20000}, {65530, 70000}};
    const auto& range = kLengths[Weighted(kLengthWeights)];
    const int nLength = range[0] + Below(range[1] - range[0]);
    QString strText;
    strText.reserve(nLength + 16);
    while (strText.size() < nLength) {
        strText += OneIn(8) ? Pieces(kUnicode, 1) : Printable(1 + Below(12));
    }
    return strText;
}
