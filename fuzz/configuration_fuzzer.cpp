// The configuration file: loading any bytes finishes; saving what was loaded and loading again
// gives the same list and order.
#include <QDir>

#include "FuzzSupport.h"
#include "settings/Configuration.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"

using namespace zeto;

namespace {

// Two settings files inputs may list, at a fixed place the seeds name. Every fuzzing process
// writes the same bytes there.
void WriteListableFiles() {
    static const bool written = [] {
        const QString folder = QStringLiteral("/tmp/zeto-fuzz-listed/");
        ZETO_FUZZ_CHECK(QDir().mkpath(folder));
        AppState state;
        state.Settings.resize(1);
        SetDefaults(state, 0);
        for (const char* name : {"a.dat", "b.dat"}) {
            ZETO_FUZZ_CHECK(
                WriteSettingsFile(state.Settings[0], folder + QString::fromLatin1(name)).Ok());
        }
        return true;
    }();
    (void)written;
}

std::vector<QString> Paths(const AppState& state) {
    std::vector<QString> paths;
    for (const DisplaySetting& record : state.Settings) {
        paths.push_back(record.FilePath);
    }
    return paths;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteListableFiles();
    AppState state;
    state.ProgramFolder = ScratchFolder();
    state.SettingsFolder = state.ProgramFolder;
    WriteScratchFile(QStringLiteral("ZETO.ini"), ToBytes(data, size));
    static_cast<void>(LoadConfiguration(state));
    ZETO_FUZZ_CHECK(!state.Settings.empty());

    // A path with a line break cannot be stored, and the saver says so.
    if (SaveFileList(state, state.RandomOrder).Failed()) {
        return 0;
    }
    AppState again;
    again.ProgramFolder = ScratchFolder();
    again.SettingsFolder = again.ProgramFolder;
    static_cast<void>(LoadConfiguration(again));
    ZETO_FUZZ_CHECK(again.RandomOrder == state.RandomOrder);
    ZETO_FUZZ_CHECK(Paths(again) == Paths(state));
    return 0;
}
