#pragma once

#include <array>

#include "model/DataMember.h"

class CDC;
class CMembersList;

// Where the Data Members list draws the columns of its rows (DataMember::GetListColumns), in
// pixels from a row's left edge. A column starts at the first of the list's tab stops (one
// every 32 dialog units of the list's font) that leaves a character's width after the widest
// text of the column before it in any row, so that every column lines up whatever flags, names,
// types and initialisers the members have, and no text runs into the next column. A column empty in
// every row takes no room. The layout is measured on the device context a row is drawn on, and kept
// until the rows change or the font does.
class MemberColumnLayout {
public:
    // The rows changed: the next row drawn measures them again.
    void Forget() { m_bMeasured = false; }
    // TRUE when the layout was measured in dc's font (as far as its tab stops tell).
    bool IsMeasuredFor(const CDC& dc) const;

    // Measures the columns of every member of list in dc's font.
    void Measure(const CMembersList& list, const CDC& dc);

    // REQUIRES: IsMeasuredFor the device context drawn on.
    int ColumnStart(DataMember::ListColumn nColumn) const { return m_starts[nColumn]; }
    // The width of the rows: up to the end of the last column's widest text, and a margin.
    int Extent() const { return m_nExtent; }

private:
    std::array<int, DataMember::kListColumnCount> m_starts{};
    int m_nExtent = 0;
    int m_nTabStop = 0;
    bool m_bMeasured = false;
};
