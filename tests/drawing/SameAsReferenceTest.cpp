// Every picture of a run on the image surface is the reference surface's, and reaches the window.
// The area the surface hands the window must cover every pixel that changed.
#include <gtest/gtest.h>

#include <QPainter>
#include <cstring>
#include <string>

#include "ReferenceSurface.h"
#include "fakes/FakeHost.h"
#include "fakes/FakeSound.h"
#include "fakes/StepDriver.h"
#include "fakes/TwinSurface.h"
#include "platform/qt/ImageSurface.h"
#include "platform/qt/SaverWindow.h"
#include "saver/Cycle.h"
#include "saver/GridColors.h"
#include "saver/GridDisplay.h"
#include "saver/OneByOneDisplay.h"
#include "support/RecordFolderTest.h"

namespace zeto::test {
namespace {

// Both images hold opaque pixels only, so equal bytes are equal pictures.
bool SameBytes(const QImage& a, const QImage& b) {
    // Size and format are checked first, so the byte count of a is also the byte count of b.
    return a.size() == b.size() && a.format() == b.format() &&
           std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) ==
               0;
}

int DifferingPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Alpha is forced to opaque on both sides, so only colour differences count; the count
            // is only used in failure messages.
            count += (a.pixel(x, y) | 0xFF000000) != (b.pixel(x, y) | 0xFF000000) ? 1 : 0;
        }
    }
    return count;
}

// None leaves EraseOn off, RowLag turns EraseOn on without FadeOut, and Fade turns both on.
enum class Erasing { None, RowLag, Fade };

struct Look {
    const char* face = "ＭＳ ゴシック";
    int points = 14;
    bool bold = false;
    bool italic = false;
    const char* text = "3.14159265358979323846264338327950288419716939937510";
};

struct RunCase {
    std::string name;
    Look look;
    bool oneByOne = false;
    ColorRule rule = ColorRule::DigitColors;
    Erasing erasing = Erasing::None;
};

class SameAsReferenceTest : public RecordFolderTest {
protected:
    // Runs one cycle of `c` on both surfaces at device pixel ratio `ratio`, comparing the pictures
    // and the window's copy at every event pump and at the end.
    void RunBoth(const RunCase& c, double ratio) {
        // Clearing first leaves the added record as the only one, which the later write to
        // Settings[0] relies on.
        state.Settings.clear();
        // Quoted, so tabs, line ends and commas in the text are characters too.
        DisplaySetting& record =
            AddRecord(QStringLiteral("data.txt"),
                      QByteArray("\"") + QByteArray(c.look.text).repeated(12) + "\"");
        record.Wait = 0;
        record.FontName = QString::fromUtf8(c.look.face);
        record.FontSize = static_cast<std::int16_t>(c.look.points);
        record.FontBold = c.look.bold;
        record.FontItalic = c.look.italic;
        record.Mode = c.oneByOne ? DisplayMode::OneByOne : DisplayMode::Grid;
        record.ColorType = c.rule;
        record.EraseOn = c.erasing != Erasing::None;
        record.FadeOut = c.erasing == Erasing::Fade;
        record.SameSpeed = true;
        record.WordLine = 2;
        record.FadeSpeed = 10;

        // One-by-one cases get the larger 640×480 screen; grid cases get 320×240.
        const QSize logical = c.oneByOne ? QSize(640, 480) : QSize(320, 240);
        const SurfaceFit fit = FitSurface(logical, logical, 96, ratio);
        ImageSurface tested(fit.DevicePixels, fit.DotsPerInch);
        // Both surfaces get the same device size and DPI from one fit, so their images can be
        // compared byte for byte.
        ReferenceSurface reference(fit.DevicePixels, fit.DotsPerInch);
        TwinSurface twin(tested, reference);
        // shown plays the window: it starts as the tested image and changes only where dirty areas
        // are copied in.
        QImage shown = tested.Image().copy();
        int comparisons = 0;
        // The value -1 means not failed yet; each kind of failure is reported once, at its first
        // pump, so one divergence does not repeat at every later pump.
        int firstDifference = -1;
        int firstStale = -1;
        const auto compare = [&] {
            const QRect dirty = tested.TakeDirtyArea();
            const QImage& image = tested.Image();
            if (!dirty.isEmpty()) {
                QPainter window(&shown);
                window.setCompositionMode(QPainter::CompositionMode_Source);
                // Source composition replaces pixels instead of blending them, so shown matches
                // the image exactly inside the dirty area, and any change outside it leaves shown
                // stale.
                window.drawImage(dirty.topLeft(), image, dirty);
            }
            if (firstDifference < 0 && !SameBytes(image, reference.Image())) {
                firstDifference = comparisons;
                ADD_FAILURE() << DifferingPixels(image, reference.Image())
                              << " pixels differ from the reference at pump " << comparisons;
            }
            if (firstStale < 0 && !SameBytes(shown, image)) {
                firstStale = comparisons;
                ADD_FAILURE() << DifferingPixels(shown, image)
                              << " changed pixels lie outside the areas handed to the window at "
                                 "pump "
                              << comparisons;
            }
            ++comparisons;
        };
        // The check runs at every pump the host makes, and once more after the run, so drawing
        // after the last pump is also checked.
        host.onPump = compare;
        // Skipped and drawn steps of the fade trail alternate.
        host.randomValues = {0.0, 0.9, 0.3, 0.7, 0.0};
        // Each character takes a step of its own: the picture is compared after every one.
        state.Settings[0].Wait = 1;
        SaverRun saver{state, twin, host, sound, {}};
        StartCycle(saver);
        if (c.oneByOne) {
            PrepareOneByOne(saver);
            OneByOneDisplay display(saver);
            StepToEnd(display, host);
            EXPECT_GT(display.Shown(), 0);
        } else {
            PrepareGrid(saver);
            // ASSERT returns from RunBoth only, so the remaining cases and ratios still run.
            ASSERT_GT(saver.Run.ColumnCount, 0);
            GridDisplay display(saver);
            StepToEnd(display, host);
            EXPECT_GT(display.Shown(), 0);
        }
        compare();
        // More than ten comparisons proves the run really pumped, so a run that drew nothing
        // cannot pass.
        EXPECT_GT(comparisons, 10);
    }

    FakeHost host;
    FakeSound sound;
};

// Four colour rules times three erasings make 12 grid cases, the nine looks add nine faded
// digit-colour grids, and four one-by-one cases follow: 25 in all.
std::vector<RunCase> Cases() {
    std::vector<RunCase> cases;
    const std::pair<ColorRule, const char*> rules[] = {
        {ColorRule::HorizontalGradient, "horizontal"},
        {ColorRule::VerticalGradient, "vertical"},
        {ColorRule::DiagonalGradient, "diagonal"},
        {ColorRule::DigitColors, "digits"}};
    const std::pair<Erasing, const char*> erasings[] = {
        {Erasing::None, "no erase"}, {Erasing::RowLag, "row lag"}, {Erasing::Fade, "fade"}};
    for (const auto& [rule, ruleName] : rules) {
        for (const auto& [erasing, erasingName] : erasings) {
            cases.push_back(
                {std::string("grid ") + ruleName + ", " + erasingName, {}, false, rule, erasing});
        }
    }
    const std::pair<const char*, Look> looks[] = {
        {"italic", {.italic = true}},
        {"bold", {.bold = true}},
        {"bold italic in a proportional face",
         {.face = "ＭＳ Ｐ明朝", .bold = true, .italic = true}},
        {"proportional Latin", {.face = "ＭＳ Ｐゴシック", .text = "Wij fly AVAV rjgq,.;!"}},
        {"kanji", {.face = "ＭＳ 明朝", .points = 20, .text = "円周率は無理数であり𠮷野家"}},
        {"kanji in a Latin face", {.face = "DejaVu Sans", .text = "π≈3.14円周率"}},
        {"emoji", {.text = "3😀1🎌4🍣"}},
        {"controls, marks and right-to-left",
         {.text = "a\tb\nc\r\xe2\x80\xa8"
                  "d\xcc\x81"
                  "e\xe2\x80\x8d"
                  "f\xc2\xad"
                  "بשׁ,x\xef\xbf\xbd"}},
        {"large", {.points = 72, .bold = true, .text = "3.1415円"}},
    };
    for (const auto& [name, look] : looks) {
        cases.push_back(
            {std::string("grid ") + name, look, false, ColorRule::DigitColors, Erasing::Fade});
    }
    // Left at their defaults, the colour rule is DigitColors and erasing is None.
    cases.push_back({"one by one", {}, true});
    cases.push_back({"one by one, large bold italic",
                     {.face = "ＭＳ Ｐゴシック",
                      .points = 300,
                      .bold = true,
                      .italic = true,
                      .text = "3918円4"},
                     true});
    // At 2000 points a glyph is far larger than the 640×480 image, so drawing must clip at the
    // edges.
    cases.push_back(
        {"one by one, bold italic larger than the screen",
         {.face = "ＭＳ Ｐゴシック", .points = 2000, .bold = true, .italic = true, .text = "9円"},
         true});
    cases.push_back({"one by one, italic kanji and emoji",
                     {.face = "ＭＳ Ｐ明朝", .points = 48, .italic = true, .text = "3円😀1"},
                     true});
    return cases;
}

TEST_F(SameAsReferenceTest, EveryPictureOfARunIsTheReferencesAndReachesTheWindow) {
    // Every case runs at device pixel ratios 1 and 2; the trace names the case and the ratio in
    // any failure.
    for (const double ratio : {1.0, 2.0}) {
        for (const RunCase& c : Cases()) {
            SCOPED_TRACE(c.name + " at ratio " + std::to_string(ratio));
            RunBoth(c, ratio);
        }
    }
}

}  // namespace
}  // namespace zeto::test
