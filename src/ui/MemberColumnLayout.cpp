#include "ui/MemberColumnLayout.h"

#include <algorithm>

#include "framework/gui/CDC.h"
#include "model/CMembersList.h"

namespace {

// Between a row's edges and its texts, as a list that draws its own texts leaves it.
constexpr int kMargin = 2;
constexpr int kTabStopDialogUnits = 32;

// The font's average character width, measured as the dialogs measure it: four dialog units.
int AverageCharWidth(const CDC& dc) {
    const int nLetters = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return std::max(1, (nLetters + 26) / 52);
}

int TabStop(const CDC& dc) { return AverageCharWidth(dc) * kTabStopDialogUnits / 4; }

}  // namespace

bool MemberColumnLayout::IsMeasuredFor(const CDC& dc) const {
    return m_bMeasured && TabStop(dc) == m_nTabStop;
}

void MemberColumnLayout::Measure(const CMembersList& list, const CDC& dc) {
    std::array<int, DataMember::kListColumnCount> widest{};
    for (int i = 0; i < list.GetSize(); ++i) {
        const DataMember::ListColumns columns = list[i].GetListColumns();
        for (size_t c = 0; c < columns.size(); ++c) {
            if (!columns[c].IsEmpty())
                widest[c] = std::max(widest[c], dc.GetTextExtent(columns[c]));
        }
    }
    m_nTabStop = TabStop(dc);
    // A character's room at least between two columns, as the list line's texts keep it with
    // their spaces: a text that ends just before a stop would touch the next column's.
    const int nGap = AverageCharWidth(dc);
    int nStart = 0;  // from the first column's start
    for (size_t c = 0; c < widest.size(); ++c) {
        m_starts[c] = kMargin + nStart;
        if (widest[c] == 0) continue;
        const int nEnd = nStart + widest[c] + nGap;
        nStart = (nEnd + m_nTabStop - 1) / m_nTabStop * m_nTabStop;
    }
    m_nExtent = m_starts.back() + widest.back() + 2 * kMargin;
    m_bMeasured = true;
}
