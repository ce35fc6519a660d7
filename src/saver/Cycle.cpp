/*
 * Chooses each cycle's record and prepares the shared screen for it: StartCycle stores the index
 * from NextRecordIndex, opens that record's data file into the run's text, then sets the font and
 * background.
 */
#include "saver/Cycle.h"

#include "saver/RandomColor.h"
#include "settings/PackedColors.h"

namespace zeto {

int NextRecordIndex(SaverRun& saver) {
    saver.Services.Reseed();
    const auto count = static_cast<int>(saver.State.Settings.size());
    if (saver.State.RandomOrder) {
        return static_cast<int>(saver.Services.Random() * count);
    }
    return (saver.Run.CurrentIndex + 1) % count;
}

void StartCycle(SaverRun& saver) {
    saver.Run.CurrentIndex = NextRecordIndex(saver);
    DisplaySetting& record = saver.Record();
    saver.Run.Text.Open(record.DataFile);
    saver.Screen.SetFont(
        FontSpec{record.FontName, record.FontSize, record.FontBold, record.FontItalic});
    saver.Services.Reseed();
    if (record.RandomFlags[kRandomBackground]) {
        saver.Services.Reseed();
        // The random colour is written back into the record.
        record.Colors[kBackgroundColor] = RandomColor(saver.Services);
    }
    // This comes after the random pick, so the screen shows the colour now stored.
    saver.Screen.SetBackColor(PackRGB(record.Colors[kBackgroundColor]));
}

}  // namespace zeto
