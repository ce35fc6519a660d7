// Settings files: any bytes read without a crash; whatever was read is written and reads back
// the same.
#include "FuzzSupport.h"
#include "settings/SettingsFile.h"

using namespace zeto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DisplaySetting read;
    read.FilePath = WriteScratchFile(QStringLiteral("input.dat"), ToBytes(data, size));
    SilentMessages messages;
    if (!ReadSettingsFile(read, messages)) {
        return 0;
    }

    AppState state;
    state.Settings.push_back(read);
    state.Settings[0].FilePath = ScratchFolder() + QStringLiteral("written.dat");
    // A double quote in a text cannot be stored; the writer says so.
    if (!WriteSettingsFile(state, 0, nullptr)) {
        return 0;
    }
    DisplaySetting again;
    again.FilePath = state.Settings[0].FilePath;
    ZETO_FUZZ_CHECK(ReadSettingsFile(again, messages));
    again.FilePath = read.FilePath;
    again.FileEncoding = read.FileEncoding;
    ZETO_FUZZ_CHECK(again == read);
    return 0;
}
