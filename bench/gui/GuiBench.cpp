// Benchmarks of the window framework: building and showing the largest dialog templates,
// and filling a list box with many rows. Runs offscreen with the DejaVu fonts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QWidget>
#include <string>
#include <vector>

#include "framework/gui/CDialog.h"
#include "framework/gui/CListBox.h"
#include "framework/gui/qt/QtNative.h"
#include "model/DataMember.h"
#include "resources/ProgramResources.h"
#include "resources/ResourceIds.h"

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

// The list rows of nRows members, each with a name of its own.
std::vector<CString> MemberRows(int nRows) {
    std::vector<CString> rows;
    for (int i = 0; i < nRows; ++i) {
        DataMember member;
        member.m_strName = CString(("m_nCount" + std::to_string(i)).c_str());
        member.m_strType = i % 3 ? "int" : "CString";
        member.m_nKind = i % 5;
        member.m_nProtection = i % 3;
        member.m_strInit = i % 2 ? "0" : "";
        rows.push_back(member.GetListLine());
    }
    return rows;
}

// Fills the Data Members list with state.range(0) member rows and their item data, as the
// dialog's FillList does, then lets the list lay out and paint.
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
