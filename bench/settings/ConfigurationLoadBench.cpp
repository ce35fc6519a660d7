// Start-up list loading: the time for 10, 1000 and 32767 listed settings files, which should grow
// in proportion to the list. Run: build/bench/zeto_settings_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "settings/Configuration.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"

namespace zeto {
namespace {

// A program folder whose ZETO.ini lists `count` settings files, each a hard link to one written
// settings file, so the list is made in seconds.
class ListedFolder {
public:
    // Builds one record with default settings, writes it to original.dat, then gives the list
    // `count` copies of that record, each pointing at its own hard link to the same file. Any
    // failed write, link or save aborts, so no benchmark runs against a folder whose list is
    // incomplete.
    explicit ListedFolder(int count) {
        state_.ProgramFolder = folder_.path() + u'/';
        state_.SettingsFolder = state_.ProgramFolder;
        state_.Settings.resize(1);
        // Fills record 0, which resize(1) has just created; the defaults must exist before the
        // record is written out.
        SetDefaults(state_, 0);
        const QString original = state_.ProgramFolder + QStringLiteral("original.dat");
        state_.Settings[0].FilePath = original;
        if (WriteSettingsFile(state_.Settings[0], original).Failed()) {
            std::abort();
        }
        // Replaces the single record with `count` copies of it; after the loop the records differ
        // only in FilePath.
        state_.Settings.assign(static_cast<std::size_t>(count), state_.Settings[0]);
        for (int i = 0; i < count; ++i) {
            // Each name is distinct and non-ASCII, e.g. i = 7 gives 設定7.dat beside original.dat.
            const QString path = state_.ProgramFolder + QStringLiteral("設定%1.dat").arg(i);
            if (::link(QFile::encodeName(original).constData(),
                       QFile::encodeName(path).constData()) != 0) {
                std::abort();
            }
            state_.Settings[static_cast<std::size_t>(i)].FilePath = path;
        }
        if (SaveFileList(state_, false).Failed()) {
            std::abort();
        }
    }

    AppState& State() { return state_; }

private:
    // Declared before state_, so the folder exists when the constructor uses its path and is
    // removed, with all its links, only after state_ is destroyed.
    QTemporaryDir folder_;
    AppState state_;
};

// Keeps one folder per count in a function-static map, so each list of links is built once and
// then shared by both benchmarks until the program exits.
ListedFolder& FolderListing(int count) {
    static std::map<int, std::unique_ptr<ListedFolder>> folders;
    auto& folder = folders[count];
    if (!folder) {
        folder = std::make_unique<ListedFolder>(count);
    }
    return *folder;
}

void LoadListedFiles(benchmark::State& run) {
    const int count = static_cast<int>(run.range(0));
    // The same state is loaded on every iteration; the size check confirms that each load found
    // every listed file.
    AppState& state = FolderListing(count).State();
    for (auto _ : run) {
        benchmark::DoNotOptimize(LoadConfiguration(state));
        if (state.Settings.size() != static_cast<std::size_t>(count)) {
            run.SkipWithError("the list did not load whole");
        }
    }
    // Items are listed files, so the rate is per file: 5 iterations at 1000 files count 5000.
    run.SetItemsProcessed(run.iterations() * count);
}
BENCHMARK(LoadListedFiles)->Arg(10)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

void SaveList(benchmark::State& run) {
    const int count = static_cast<int>(run.range(0));
    AppState& state = FolderListing(count).State();
    for (auto _ : run) {
        if (SaveFileList(state, false).Failed()) {
            run.SkipWithError("the list was not saved");
        }
    }
    run.SetItemsProcessed(run.iterations() * count);
}
BENCHMARK(SaveList)->Arg(10)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeto

BENCHMARK_MAIN();
