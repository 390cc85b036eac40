// The toolbar's button images and the two icons, drawn for this program.
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"

namespace {

// clang-format off
constexpr const char* kToolbar2[] = {
    "64 15 6 1",
    ". c None",
    "b c #000080",
    "g c #808080",
    "k c #000000",
    "w c #FFFFFF",
    "y c #FFFF00",
    "................................................................",
    "...kkkkkkk...............kkk.....kkkkkkkkkkkkk.......kkkkkk.....",
    "...kwwwwwkk.............k...k.k..kbkwwwwwwwkbk......kbbbbbbk....",
    "...kwwwwwkwk.................kk..kbkwwwwwwwkbk.....kbbkkkkbbk...",
    "...kwwwwwkkkk....kkk........kkk..kbkwwwwwwwkbk.....kbbk..kbbk...",
    "...kwwwwwwwwk...kyyykkkkkkk......kbkwwwwwwwkbk......kk...kbbk...",
    "...kwwwwwwwwk...kywywywywyk......kbbkkkkkkkbbk..........kbbk....",
    "...kwwwwwwwwk...kwywykkkkkkkkkk..kbbbbbbbbbbbk.........kbbk.....",
    "...kwwwwwwwwk...kywykyyyyyyyyyk..kbbkkkkkkkbbk........kbbk......",
    "...kwwwwwwwwk...kwykyyyyyyyyyk...kbbkgggkggbbk........kbbk......",
    "...kwwwwwwwwk...kykyyyyyyyyyk....kbbkgggkggbbk.........kk.......",
    "...kwwwwwwwwk...kkyyyyyyyyyk.....kbbkgggkggbbk........kbbk......",
    "...kwwwwwwwwk...kkkkkkkkkkk.......kkkkkkkkkkkk........kbbk......",
    "...kkkkkkkkkk..........................................kk.......",
    "................................................................",
};

// The header gives 32 columns, 32 rows, 6 colours and 1 character for a pixel, so the array must
// hold 1 + 6 + 32 = 39 strings, and each pixel row 32 characters. In a colour line the first
// character is the pixel's and the second c is the XPM key for colour, so "c c #00FFFF" defines
// the pixel c as cyan. The picture is a sheet with a folded corner and a blue pen lying across it
// from the upper right. The first row of the pen reads as 5 transparent pixels, the sheet's edge
// and paper, 6 transparent ones, then "kbbc" in columns 28 to 31.
constexpr const char* kIcon2[] = {
    "32 32 6 1",
    ". c None",
    "b c #000080",
    "c c #00FFFF",
    "g c #808080",
    "k c #000000",
    "w c #FFFFFF",
    "................................",
    "................................",
    ".....kkkkkkkkkkkkkkkk...........",
    ".....kwwwwwwwwwwwwwwkk......kbbc",
    ".....kwwwwwwwwwwwwwwkgk.....kbbc",
    ".....kwwwwwwwwwwwwwwkggk...kbbc.",
    ".....kwwwwwwwwwwwwwwkgggk.kbbc..",
    ".....kwwwwwwwwwwwwwwkkkkkkbbc...",
    ".....kwwwwwwwwwwwwwwwwwwkbbc....",
    ".....kwwwwwwwwwwwwwwwwwwkbbc....",
    ".....kwwgggggggggggwwwwkbbc.....",
    ".....kwwwwwwwwwwwwwwwwkbbc......",
    ".....kwwwwwwwwwwwwwwwkbbck......",
    ".....kwwgggggggggggwkbbcwk......",
    ".....kwwwwwwwwwwwwwkbbcwwk......",
    ".....kwwwwwwwwwwwwwkbbcwwk......",
    ".....kwwggggggggggkbbcwwwk......",
    ".....kwwwwwwwwwwwkbcwwwwwk......",
    ".....kwwwwwwwwwwkbcwwwwwwk......",
    ".....kwwgggggggkbcgwwwwwwk......",
    ".....kwwwwwwwwkbcwwwwwwwwk......",
    ".....kwwwwwwwwkbcwwwwwwwwk......",
    ".....kwwgggggkbggggwwwwwwk......",
    ".....kwwwwwwwbwwwwwwwwwwwk......",
    ".....kwwwwwwbwwwwwwwwwwwwk......",
    ".....kwwgggbgggggggwwwwwwk......",
    ".....kwwwwbwwwwwwwwwwwwwwk......",
    ".....kwwwkwwwwwwwwwwwwwwwk......",
    ".....kwwkwwwwwwwwwwwwwwwwk......",
    ".....kkkkkkkkkkkkkkkkkkkkk......",
    "................................",
    "................................",
};

// The sheet has the same outline as in kIcon2, from column 5 to 25, but carries a blue block and
// lines of text in place of the pen. The palette has dark red (r) where the other has cyan (c), so
// a row copied from there may use a character that is not defined here. The block and the full
// lines are 15 pixels wide, between margins of 2; the two-coloured lines split that into 7 red and
// 8 grey.
constexpr const char* kIcon3[] = {
    "32 32 6 1",
    ". c None",
    "b c #000080",
    "g c #808080",
    "k c #000000",
    "r c #800000",
    "w c #FFFFFF",
    "................................",
    "................................",
    ".....kkkkkkkkkkkkkkkk...........",
    ".....kwwwwwwwwwwwwwwkk..........",
    ".....kwwwwwwwwwwwwwwkgk.........",
    ".....kwwwwwwwwwwwwwwkggk........",
    ".....kwwwwwwwwwwwwwwkgggk.......",
    ".....kwwwwwwwwwwwwwwkkkkkk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kwwbbbbbbbbbbbbbbbwwk......",
    ".....kwwbbbbbbbbbbbbbbbwwk......",
    ".....kwwbbbbbbbbbbbbbbbwwk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kwwrrrrrrrggggggggwwk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kwwgggggggggggggggwwk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kwwrrrrrrrggggggggwwk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kwwgggggggggggggggwwk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kwwwwwwwwwwwwwwwwwwwk......",
    ".....kkkkkkkkkkkkkkkkkkkkk......",
    "................................",
    "................................",
};
// clang-format on

constexpr ImageResource kToolbars[] = {{IDR_MAINFRAME, kToolbar2}};
// The numbers are those of the menu bars: 2 for the main frame, 3 for the document type. An icon
// goes with its menu through the shared number, not through its place in this table.
constexpr ImageResource kIcons[] = {{IDR_MAINFRAME, kIcon2}, {IDR_QUILLMARK_TYPE, kIcon3}};

}  // namespace

// The span refers to a static table, so it stays valid for the whole run and the caller has
// nothing to free.
std::span<const ImageResource> ProgramToolbars() { return kToolbars; }

// Has the same type as ProgramToolbars, so the compiler would not notice if the two were swapped
// in the InstallResourceTables call.
std::span<const ImageResource> ProgramIcons() { return kIcons; }
