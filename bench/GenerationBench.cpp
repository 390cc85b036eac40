// Speed of the generation: placeholder substitution over large texts, and the member texts
// and compositions for large member lists. bench/run.sh reads the figures.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "framework/core/StringTable.h"
#include "generation/CGenFile.h"
#include "generation/Composition.h"
#include "generation/MemberTexts.h"
#include "generation/ReplacePlaceholder.h"
#include "model/ClassDescription.h"
#include "resources/StringResources.h"

namespace {

// Lines of nLineBytes bytes, each ending with "<ClassName>\n"; the same text that run.sh
// builds for sed.
CString PlaceholderText(size_t nBytes, size_t nLineBytes) {
    const std::string tail = "<ClassName>\n";
    const std::string line = std::string(nLineBytes - tail.size(), 'x') + tail;
    std::string text;
    text.reserve(nBytes);
    while (text.size() + line.size() <= nBytes) text += line;
    return CString(std::move(text));
}

void ReplaceEvery(benchmark::State& state, size_t nLineBytes) {
    const CString source = PlaceholderText(static_cast<size_t>(state.range(0)), nLineBytes);
    for (auto _ : state) {
        state.PauseTiming();
        CString text = source;
        state.ResumeTiming();
        ReplacePlaceholder(text, "<ClassName>", "CShape");
        benchmark::DoNotOptimize(text.GetString());
    }
    state.SetBytesProcessed(state.iterations() * source.GetLength());
}

void BM_ReplacePlaceholderPerKB(benchmark::State& state) { ReplaceEvery(state, 1024); }
void BM_ReplacePlaceholderEvery20Bytes(benchmark::State& state) { ReplaceEvery(state, 20); }

// 100 MiB and 400 MiB both lie far beyond the caches: their throughputs show linearity.
BENCHMARK(BM_ReplacePlaceholderPerKB)
    ->Arg(1 << 20)
    ->Arg(100 << 20)
    ->Arg(400 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplacePlaceholderEvery20Bytes)
    ->Arg(1 << 20)
    ->Arg(100 << 20)
    ->Arg(400 << 20)
    ->Unit(benchmark::kMillisecond);

// A class with nMembers members of every kind, protection and flag in turn.
ClassDescription ClassWithMembers(int nMembers) {
    ClassDescription desc;
    desc.m_spec.m_strClassName = "CShape";
    desc.m_spec.m_strBaseClassName = "CObject";
    desc.m_options.m_nMfcKind = kMfcSerial;
    for (int i = 0; i < nMembers; ++i) {
        DataMember member;
        member.m_strName = CString("m_nMember" + std::to_string(i));
        member.m_strType = "int";
        member.m_nKind = i % 5;
        member.m_nProtection = i % 3;
        member.m_bConst = i % 7 == 0;
        member.m_bStatic = i % 11 == 0;
        member.m_strInit = i % 2 == 0 ? CString(std::to_string(i)) : CString();
        desc.m_members.AddCopy(member);
    }
    desc.m_members.GetProtectionFlags(desc.m_spec.m_bPublicData, desc.m_spec.m_bProtectedData,
                                      desc.m_spec.m_bPrivateData);
    return desc;
}

// A generation runs once per process, so every run starts with caches that hold nothing of
// it; evicting them between iterations keeps a small list from being measured hot and a large
// one cold.
void EvictCaches(benchmark::State& state) {
    static std::vector<char> s_buffer(64 << 20);  // more than the last-level cache
    state.PauseTiming();
    for (size_t i = 0; i < s_buffer.size(); i += 64) s_buffer[i] = static_cast<char>(i);
    benchmark::ClobberMemory();
    state.ResumeTiming();
}

void BM_MemberTexts(benchmark::State& state) {
    const ClassDescription desc = ClassWithMembers(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        EvictCaches(state);
        CString text;
        for (int nProtection : {0, 1, 2}) AppendMemberDeclarations(text, desc, nProtection);
        text += StaticDefinitions(desc);
        AppendDefaultCtorInits(text, desc);
        AppendCopyCtorInits(text, desc);
        AppendAssignments(text, desc);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Compose(benchmark::State& state) {
    const ClassDescription desc = ClassWithMembers(static_cast<int>(state.range(0)));
    CGenFile hFile;
    CGenFile cppFile;
    for (auto _ : state) {
        EvictCaches(state);
        hFile.m_strText.Empty();
        cppFile.m_strText.Empty();
        ComposeHeader(desc, hFile);
        ComposeImplementation(desc, cppFile);
        benchmark::DoNotOptimize(hFile.m_strText.GetString());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Fixed iterations: evicting the caches takes longer than a small run itself.
BENCHMARK(BM_MemberTexts)->Arg(1000)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemberTexts)->Arg(10000)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemberTexts)->Arg(100000)->Iterations(20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Compose)->Arg(1000)->Iterations(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Compose)->Arg(10000)->Iterations(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Compose)->Arg(100000)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    StringTable::Install(StringResources());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
