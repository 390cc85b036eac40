// Where the Data Members dialog draws the columns of its owner-drawn rows, on a device context
// that records the texts: every column at one place in every row, for every combination of
// the flags and initialisers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "framework/gui/CDC.h"
#include "framework/gui/OwnerDrawItem.h"
#include "model/CMembersList.h"
#include "resources/ResourceIds.h"
#include "support/MakeMember.h"
#include "support/UserInput.h"
#include "ui/CMembersDlg.h"

namespace {

// A font of kCharWidth pixels a character whose texts overhang by a few pixels, so that a text
// may end just before a tab stop: its tab stops are 8 characters apart.
constexpr int kCharWidth = 7;
constexpr int kOverhang = 6;
constexpr int kTabStop = 8 * kCharWidth;
constexpr int kRowHeight = 16;

class RecordingDC final : public CDC {
public:
    struct Text {
        double x;
        std::string text;
    };

    int GetPageWidth() const override { return 1000; }
    int GetPageHeight() const override { return kRowHeight; }
    void SelectFont(const FontSpec&) override {}
    FontMetrics GetFontMetrics() const override { return {11, 14, kCharWidth}; }
    int GetTextExtent(const CString& strText) const override { return Extent(strText); }
    static int Extent(const CString& strText) {
        return kCharWidth * strText.GetLength() + kOverhang;
    }
    void TextOut(double x, double /*y*/, const CString& strText) override {
        m_texts.push_back({x, strText.str()});
    }
    void NewPage() override {}

    std::vector<Text> m_texts;
};

// The x at which each non-empty column of each row was drawn: column -> row -> x.
using ColumnPlaces = std::map<size_t, std::map<int, double>>;

ColumnPlaces DrawRows(CMembersDlg& d) {
    ColumnPlaces places;
    for (int nRow = 0; nRow < d.m_listMembers.GetCount(); ++nRow) {
        RecordingDC dc;
        const OwnerDrawItem item{&dc, nRow, d.m_listMembers.GetItemData(nRow),
                                 CRect{0, nRow * kRowHeight, 600, (nRow + 1) * kRowHeight}, FALSE};
        static_cast<CWnd&>(d).OnDrawItem(IDC_MEMBERS_LIST, item);
        const DataMember::ListColumns columns = d.m_list[nRow].GetListColumns();
        size_t nText = 0;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].IsEmpty()) continue;
            EXPECT_LT(nText, dc.m_texts.size()) << "row " << nRow << " lacks column " << c;
            if (nText >= dc.m_texts.size()) break;
            EXPECT_EQ(dc.m_texts[nText].text, columns[c].str());
            places[c][nRow] = dc.m_texts[nText].x;
            ++nText;
        }
        EXPECT_EQ(nText, dc.m_texts.size()) << "row " << nRow << " drew more than its columns";
    }
    return places;
}

// Each column at one x in every row; each starts on a tab stop at least a character past the
// widest text of the column before it. Returns the columns' starts.
std::vector<double> ExpectColumnsLineUp(const CMembersDlg& d, const ColumnPlaces& places) {
    std::vector<double> starts;
    for (const auto& [nColumn, rows] : places) {
        SCOPED_TRACE(nColumn);
        const double x = rows.begin()->second;
        for (const auto& [nRow, xRow] : rows) EXPECT_EQ(xRow, x) << "row " << nRow;
        if (!starts.empty()) {
            EXPECT_EQ(static_cast<int>(x - starts.front()) % kTabStop, 0);
        }
        starts.push_back(x);
    }
    size_t i = 0;
    for (auto it = places.begin(); std::next(it) != places.end(); ++it, ++i) {
        int nWidest = 0;
        for (int nRow = 0; nRow < d.m_list.GetSize(); ++nRow) {
            nWidest = std::max(nWidest,
                               kCharWidth * d.m_list[nRow].GetListColumns()[it->first].GetLength());
        }
        EXPECT_GE(starts[i + 1], starts[i] + nWidest + kCharWidth)
            << "column " << it->first << " runs into the next";
    }
    return starts;
}

void RunOn(const CMembersList& members, std::function<void(CMembersDlg&)> check) {
    CMembersDlg dlg(members, nullptr);
    EXPECT_EQ(RunModal<CMembersDlg>(dlg,
                                    [&](CMembersDlg& d) {
                                        check(d);
                                        ClickButton(Item(d, IDCANCEL));
                                    }),
              IDCANCEL);
}

}  // namespace

TEST(MembersDlgColumnsTest, EveryColumnStartsAtOnePlaceForEveryCombinationOfFlags) {
    CMembersList members;
    for (const BOOL bConst : {FALSE, TRUE}) {
        for (const BOOL bStatic : {FALSE, TRUE}) {
            for (const char* pszInit : {"", "NULL"}) {
                members.AddCopy(MakeMember("m_pszText", "char", kKindPointer, kProtectionPublic,
                                           bConst, bStatic, pszInit));
            }
        }
    }
    // Long texts widen their own columns and move the later ones in every row alike.
    members.AddCopy(MakeMember("m_strAVeryLongMemberName", "CStringArray", kKindConstReference,
                               kProtectionProtected, TRUE, FALSE, "\"a long initial text\""));
    RunOn(members, [](CMembersDlg& d) {
        const ColumnPlaces places = DrawRows(d);
        ASSERT_EQ(places.size(), size_t{DataMember::kListColumnCount});
        ExpectColumnsLineUp(d, places);
    });
}

TEST(MembersDlgColumnsTest, AColumnNoMemberHasTakesNoRoomAndNoTextTouchesTheNext) {
    CMembersList members;
    members.AddCopy(MakeMember("m_nSize", "int", kKindData, kProtectionPublic, TRUE, FALSE, "0"));
    members.AddCopy(MakeMember("m_lLast", "long", kKindData, kProtectionPublic, FALSE, FALSE, ""));
    RunOn(members, [](CMembersDlg& d) {
        const ColumnPlaces places = DrawRows(d);
        EXPECT_EQ(places.count(DataMember::kColumnStatic), 0u);
        const std::vector<double> starts = ExpectColumnsLineUp(d, places);
        // Protection, name, kind, type, Const, then the initialiser on the Const column's next
        // stop: "public" (48 px) and "Const" (41 px) end a character before the first stop,
        // the names (55 px) end 1 px before the second and so take the third.
        ASSERT_EQ(starts.size(), 6u);
        EXPECT_EQ(starts[0], 2);
        EXPECT_EQ(starts[1], 2 + kTabStop);
        EXPECT_EQ(starts[2], starts[1] + 2 * kTabStop);
        EXPECT_EQ(starts[5], starts[4] + kTabStop);
    });
}
