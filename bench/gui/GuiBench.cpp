// Benchmarks of the window framework: building and showing the largest dialog templates,
// filling a list box with many rows, and the Data Members dialog opening on many members. Runs
// offscreen with the DejaVu fonts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QWidget>
#include <string>
#include <vector>

#include "framework/gui/CDialog.h"
#include "framework/gui/CListBox.h"
#include "framework/gui/qt/QtNative.h"
#include "model/CMembersList.h"
#include "model/DataMember.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"
#include "ui/CMembersDlg.h"

namespace {

// Builds the dialog of template state.range(0), shows it, lets it paint, destroys it.
void BM_BuildAndShowTemplate(benchmark::State& state) {
    const UINT nID = static_cast<UINT>(state.range(0));
    for (auto _ : state) {
        CDialog dialog;
        dialog.Create(nID);
        QtWidget(dialog)->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(QtWidget(dialog));
    }
}
BENCHMARK(BM_BuildAndShowTemplate)
    ->Arg(IDD_CREATE_CLASS)
    ->Arg(IDD_MEMBERS)
    ->Unit(benchmark::kMillisecond);

// Member i of a long list: a name of its own, and kinds, protections, flags and initialisers
// in turn.
DataMember NumberedMember(int i) {
    DataMember member;
    member.m_strName = CString(("m_nCount" + std::to_string(i)).c_str());
    member.m_strType = i % 3 ? "int" : "CString";
    member.m_nKind = i % 5;
    member.m_nProtection = i % 3;
    member.m_strInit = i % 2 ? "0" : "";
    member.m_bConst = i % 7 == 0;
    member.m_bStatic = i % 11 == 0;
    return member;
}

// The list rows of nRows members.
std::vector<CString> MemberRows(int nRows) {
    std::vector<CString> rows;
    for (int i = 0; i < nRows; ++i) rows.push_back(NumberedMember(i).GetListLine());
    return rows;
}

// Fills the Data Members list with state.range(0) member rows and their item data, as the
// dialog's FillList does, then lets the list lay out and paint. The rows are owner-drawn and
// this plain dialog draws nothing in them: this is the list's own part of the work.
void BM_FillListBox(benchmark::State& state) {
    CDialog dialog;
    dialog.Create(IDD_MEMBERS);
    QtWidget(dialog)->show();
    auto& list = *static_cast<CListBox*>(dialog.GetDlgItem(IDC_MEMBERS_LIST));
    const std::vector<CString> rows = MemberRows(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        list.ResetContent();
        for (size_t i = 0; i < rows.size(); ++i) {
            const int nRow = list.AddString(rows[i]);
            list.SetItemData(nRow, static_cast<DWORD_PTR>(i + 1));
        }
        list.SetCurSel(0);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FillListBox)->Arg(10000)->Unit(benchmark::kMillisecond);

// Opens the Data Members dialog on state.range(0) members and lets it paint: the rows are
// filled, their columns measured over all members, and the rows in view drawn.
void BM_OpenMembersDialog(benchmark::State& state) {
    CMembersList members;
    for (int i = 0; i < state.range(0); ++i) members.AddCopy(NumberedMember(i));
    for (auto _ : state) {
        CMembersDlg dialog(members, nullptr);
        dialog.Create(IDD_MEMBERS);
        QtWidget(dialog)->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(QtWidget(dialog));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenMembersDialog)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallProgramResources();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
