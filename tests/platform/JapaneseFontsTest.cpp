// Windows Japanese font names resolve to installed Japanese faces and render Japanese text.
#include "platform/qt/JapaneseFonts.h"

#include <gtest/gtest.h>
#include <QFont>
#include <QFontInfo>

#include "platform/qt/ImageSurface.h"
#include "support/QtTestApp.h"

namespace zeto {
namespace {

class JapaneseFontsTest : public test::QtTest {};

// The full-width and ASCII spellings of each name resolve to the same face; the proportional
// names, MS UI Gothic and Meiryo resolve to the P faces.
TEST_F(JapaneseFontsTest, WindowsNamesResolveToIpaFaces) {
    struct Case {
        const char* windowsName;
        const char* face;
    };
    const Case cases[] = {
        {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS PGothic", "IPAPGothic"},
        {"ＭＳ ゴシック", "IPAGothic"},    {"MS Gothic", "IPAGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},     {"MS PMincho", "IPAPMincho"},
        {"ＭＳ 明朝", "IPAMincho"},        {"MS Mincho", "IPAMincho"},
        {"MS UI Gothic", "IPAPGothic"},    {"メイリオ", "IPAPGothic"},
        {"Meiryo", "IPAPGothic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowsName);
        // exactMatch() is false even for installed faces; the family name is what counts.
        EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(c.windowsName))).family(),
                  QString::fromLatin1(c.face));
    }
}

TEST_F(JapaneseFontsTest, JapaneseTextRendersInAMappedFace) {
    for (const char* name : {"ＭＳ Ｐゴシック", "ＭＳ 明朝"}) {
        SCOPED_TRACE(name);
        // A fresh surface per face, so the pixel count covers only that face's drawing.
        ImageSurface surface(QSize(200, 60), 96);
        // Black background and white text, so any pixel with a non-zero colour part was lit by the
        // text.
        surface.SetBackColor(0);
        surface.SetForeColor(0xFFFFFF);
        surface.SetFont({QString::fromUtf8(name), 24, false, false});
        surface.DrawText(QStringLiteral("円周率"), LineEnd::Continue);
        int lit = 0;
        const QImage& image = surface.Image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Masks off the alpha byte, so only colour counts.
                lit += (image.pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
            }
        }
        // More than 100 lit pixels shows that the three characters drew visible shapes.
        EXPECT_GT(lit, 100);
    }
}

}  // namespace
}  // namespace zeto
