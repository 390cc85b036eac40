// Speed of adding a class to a large Visual Studio project: the project and its filters file
// with nFiles headers and as many sources, in CR LF as the IDE writes them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/ProjectSplice.h"

namespace {

const std::vector<ProjectItem> kShapeItems = {{"ClInclude", "src\\Shapes\\Shape.h"},
                                              {"ClCompile", "src\\Shapes\\Shape.cpp"}};

// One item group per kind, the files spread over a hundred folders; with a filter per folder
// for the filters file.
std::string LargeProject(int nFiles, bool bFilters) {
    std::string text =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<Project DefaultTargets=\"Build\" "
        "xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\r\n";
    for (const char* pszKind : {"ClInclude", "ClCompile"}) {
        const std::string kind = pszKind;
        const std::string extension = kind == "ClInclude" ? ".h" : ".cpp";
        text += "  <ItemGroup>\r\n";
        for (int i = 0; i < nFiles; ++i) {
            const std::string folder = "src\\Folder" + std::to_string(i % 100);
            text += "    <" + kind + " Include=\"" + folder + "\\File" + std::to_string(i) +
                    extension + "\"";
            if (bFilters) {
                text += ">\r\n      <Filter>" + folder + "</Filter>\r\n    </" + kind + ">\r\n";
            } else {
                text += " />\r\n";
            }
        }
        text += "  </ItemGroup>\r\n";
    }
    return text + "</Project>\r\n";
}

void Splice(benchmark::State& state, bool bFilters) {
    const std::string project = LargeProject(static_cast<int>(state.range(0)), bFilters);
    for (auto _ : state) {
        std::string text =
            bFilters ? AddFilterItems(project, kShapeItems) : AddProjectItems(project, kShapeItems);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(project.size()));
    state.counters["bytes"] = static_cast<double>(project.size());
}

void BM_AddProjectItems(benchmark::State& state) { Splice(state, false); }
void BM_AddFilterItems(benchmark::State& state) { Splice(state, true); }

BENCHMARK(BM_AddProjectItems)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddFilterItems)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
