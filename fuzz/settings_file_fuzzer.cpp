// Settings files: any bytes read without a crash; whatever was read is written and reads back
// the same.
#include "FuzzSupport.h"
#include "settings/SettingsFile.h"

using namespace zeto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DisplaySetting read;
    read.FilePath = WriteScratchFile(QStringLiteral("input.dat"), ToBytes(data, size));
    if (ReadSettingsFile(read).Failed()) {
        return 0;
    }

    const QString written = ScratchFolder() + QStringLiteral("written.dat");
    // A double quote in a text cannot be stored; the writer says so.
    if (WriteSettingsFile(read, written).Failed()) {
        return 0;
    }
    DisplaySetting again;
    again.FilePath = written;
    ZETO_FUZZ_CHECK(ReadSettingsFile(again).Ok());
    again.FilePath = read.FilePath;
    again.FileEncoding = read.FileEncoding;
    ZETO_FUZZ_CHECK(again == read);
    return 0;
}
