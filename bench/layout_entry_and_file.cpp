// Benchmarks of draw entry: the layout of the Enter New Data screen and of its 11118 redraw,
// timed on the recording double (no pixel is drawn: paint_bench times the paint itself), and
// the history file: the CSV written at every save, the read at start-up, a file write.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "archive/draw_entry.h"
#include "bench/layout_support.h"
#include "history/history_file.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// The entry screen opened on the last entered draw.
BenchServices entryServices() {
    BenchServices services;
    services.shared().entryRow = tableRows;
    services.shared().drawDateText = "Saturday April 19, 1997";
    return services;
}

void entryScreenLayout(benchmark::State& state) {
    BenchServices services = entryServices();
    DrawEntryWindow window(services, identityOf(ScreenState::drawEntry));
    layoutLoop(state, window);
}
BENCHMARK(entryScreenLayout);

// Each press toggles 17 out or back in: the deselect with its erase, then the select.
void entryToggleLayout(benchmark::State& state) {
    BenchServices services = entryServices();
    DrawEntryWindow window(services, identityOf(ScreenState::drawEntry));
    const EntryMark mark = entryMarkOf(17);
    RecordingSurface surface;
    for (auto _ : state) {
        surface.clear();
        window.leftButtonDown(mark.from);  // the press toggles, the redraw shows it
        window.privateCommand(cmdToggleEntryNumber, surface);
        benchmark::DoNotOptimize(surface.ops().data());
    }
}
BENCHMARK(entryToggleLayout);

void historyCsvOf231Draws(benchmark::State& state) {
    const DrawHistory history = loadInitialDrawHistory();
    for (auto _ : state) {
        std::string csv = historyToCsv(history);
        benchmark::DoNotOptimize(csv.data());
    }
}
BENCHMARK(historyCsvOf231Draws);

// The save's file work without Qt: written beside, flushed, renamed over.
void historyFileSaveOf231Draws(benchmark::State& state) {
    const DrawHistory history = loadInitialDrawHistory();
    const auto dir = std::filesystem::temp_directory_path();
    const auto target = dir / "duzor-bench-draws.csv";
    const auto beside = dir / "duzor-bench-draws.csv.new";
    for (auto _ : state) {
        const std::string csv = historyToCsv(history);
        std::FILE* file = std::fopen(beside.c_str(), "wb");
        if (file == nullptr) {
            state.SkipWithError("cannot write in the temporary folder");
            break;
        }
        std::fwrite(csv.data(), 1, csv.size(), file);
        std::fflush(file);
        std::fclose(file);
        std::filesystem::rename(beside, target);
    }
    std::filesystem::remove(target);
}
BENCHMARK(historyFileSaveOf231Draws);

void historyReadOfDraws(benchmark::State& state) {
    std::vector<Draw> archive(static_cast<std::size_t>(state.range(0)), Draw{{1, 2, 3, 4, 5, 6}});
    const std::string csv = historyToCsv(loadDrawHistory(recordsOfArchive(archive)));
    for (auto _ : state) {
        const Read<DrawHistory> history = historyFromCsv(csv);
        benchmark::DoNotOptimize(history->drawCount());
    }
}
BENCHMARK(historyReadOfDraws)->Arg(231)->Arg(maxDrawCount);

}  // namespace
}  // namespace duzor
