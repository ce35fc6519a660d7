// The Qt dialogs behind the editor's file, colour, font and folder choices.
#include "platform/qt/QtDialogs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

#include "platform/gui/ColorConversion.h"
#include "platform/qt/FontDialog.h"
#include "support/QtTestApp.h"

namespace zeto {

// Lets SCOPED_TRACE and EXPECT_EQ print a FontChoice as its name, size and only the style words
// that are set, for example DejaVu Sans 20 bold.
void PrintTo(const FontChoice& font, std::ostream* out) {
    *out << font.FontName.toStdString() << ' ' << font.FontSize << (font.FontBold ? " bold" : "")
         << (font.FontItalic ? " italic" : "");
}

namespace {

// Each test gets a fresh QtDialogs, and WhenShown lets a test act on a modal dialog that the
// blocking Show call is waiting on.
class QtDialogsTest : public test::QtTest {
protected:
    // Runs `inspect` on the modal dialog once it is up; it must close the dialog.
    template <typename DialogType>
    void WhenShown(std::function<void(DialogType&)> inspect) {
        // A zero-delay timer runs only once an event loop turns, which first happens inside the
        // dialog's modal loop. So WhenShown must be called before the Show call it inspects, and
        // the Show call returns only after inspect closes the dialog.
        QTimer::singleShot(0, [inspect] {
            auto* dialog = qobject_cast<DialogType*>(QApplication::activeModalWidget());
            // A failed ASSERT here only returns from the lambda.
            ASSERT_NE(dialog, nullptr);
            inspect(*dialog);
        });
    }

    QtDialogs dialogs;
};

// A filter given as label|pattern becomes the Qt name filter label (pattern), so
// ZETO設定ファイル(*.dat)|*.dat shows as ZETO設定ファイル(*.dat) (*.dat).
TEST_F(QtDialogsTest, SaveDialogStartsInTheFolderWithTheFilterAndAsksBeforeOverwriting) {
    QTemporaryDir folder;
    WhenShown<QFileDialog>([&folder](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("保存"));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        // Both sides are canonicalised because the temporary path may pass through a symbolic link
        // that the dialog resolves.
        EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
        EXPECT_EQ(dialog.nameFilters(),
                  QStringList{QStringLiteral("ZETO設定ファイル(*.dat) (*.dat)")});
        dialog.selectFile(folder.filePath(QStringLiteral("new.dat")));
        // QFileDialog hides accept(); QDialog's is the same virtual.
        static_cast<QDialog&>(dialog).accept();
    });
    const QString chosen =
        dialogs.ShowSave({QStringLiteral("保存"), folder.path() + u'/', QString(),
                          QStringLiteral("ZETO設定ファイル(*.dat)|*.dat")});
    // Only the file name is compared, since the folder part may come back with symbolic links
    // resolved.
    EXPECT_EQ(QFileInfo(chosen).fileName(), QStringLiteral("new.dat"));
}

TEST_F(QtDialogsTest, OpenDialogWantsAnExistingFileAndGivesNothingOnCancel) {
    WhenShown<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("開く"));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        dialog.reject();
    });
    // A cancelled Open dialog gives an empty string, which callers can take to mean no file was
    // chosen.
    EXPECT_EQ(dialogs.ShowOpen({QStringLiteral("開く"), QDir::tempPath(), QString(),
                                QStringLiteral("ZETOデータファイル(*.txt)|*.txt")}),
              QString());
}

// A PackedColor keeps red in its low byte and blue in its high byte. So 0x123456 opens as red
// 0x56, green 0x34, blue 0x12, and an accepted QColor(1, 2, 3) comes back as 0x030201.
TEST_F(QtDialogsTest, ColorDialogStartsFromTheGivenColourAndACancelGivesItBack) {
    const PackedColor given = 0x123456;
    WhenShown<QColorDialog>([](QColorDialog& dialog) {
        EXPECT_EQ(dialog.currentColor(), QColor(0x56, 0x34, 0x12));
        dialog.reject();
    });
    // On cancel the given colour is returned unchanged, so callers need no separate cancel check.
    EXPECT_EQ(dialogs.ShowColor(given), given);

    WhenShown<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(1, 2, 3));
        dialog.accept();
    });
    EXPECT_EQ(dialogs.ShowColor(given), 0x030201u);
}

TEST_F(QtDialogsTest, FontDialogIsPresetAndACancelGivesTheFontBack) {
    const FontChoice given{QStringLiteral("DejaVu Sans"), 20, true, false};
    // The preview has a background of 0x000080 and default digit colours; this test only looks at
    // the chosen font.
    const FontPreview preview{0x000080, {}};
    WhenShown<FontDialog>([&](FontDialog& dialog) {
        EXPECT_EQ(dialog.Chosen(), given);
        // Italic is clicked before cancelling, to show that a cancel discards changes made in the
        // dialog rather than returning its current state.
        dialog.findChild<QCheckBox*>(QStringLiteral("chkItalic"))->click();
        dialog.reject();
    });
    EXPECT_EQ(dialogs.ShowFont(given, preview), given);

    WhenShown<FontDialog>([](FontDialog& dialog) {
        dialog.findChild<QCheckBox*>(QStringLiteral("chkBold"))->click();
        dialog.findChild<QCheckBox*>(QStringLiteral("chkItalic"))->click();
        dialog.accept();
    });
    // Bold is cleared and italic set while name and size stay as given.
    EXPECT_EQ(dialogs.ShowFont(given, preview),
              (FontChoice{QStringLiteral("DejaVu Sans"), 20, false, true}));
}

// Child looks up a widget by object name and records a failure naming it when none is found.
class FontDialogTest : public test::QtTest {
protected:
    template <typename Widget>
    static Widget* Child(FontDialog& dialog, const char* name) {
        auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

// face is the name the dialog starts from, bold and italic are the starting flags, and the chosen
// flags are what the check boxes must yield.
struct StyleCase {
    const char* face;
    bool bold;
    bool italic;
    bool chosenBold;
    bool chosenItalic;
};

// A Windows name standing for a face with one style, such a face itself, and faces whose styles
// carry their own names ("Oblique", "Book"): each check box sets and clears its flag alone.
TEST_F(FontDialogTest, BoldAndItalicAreSetAndClearedEachOnItsOwnForEveryFace) {
    // For example, the third row starts bold and italic on ＭＳ Ｐゴシック and wants bold only, so only
    // the italic box is clicked. Size 300 must pass through unchanged in every row.
    const StyleCase cases[] = {
        {"ＭＳ Ｐゴシック", true, true, false, false},
        {"ＭＳ Ｐゴシック", false, false, true, true},
        {"ＭＳ Ｐゴシック", true, true, true, false},
        {"IPAPGothic", true, false, false, true},
        {"DejaVu Sans", true, true, true, false},
        {"DejaVu Sans", false, true, false, false},
        {"DejaVu Sans", false, false, true, true},
        {"DejaVu Serif", true, false, false, false},
    };
    for (const StyleCase& c : cases) {
        const FontChoice given{QString::fromUtf8(c.face), 300, c.bold, c.italic};
        // PrintToString uses the FontChoice printer above, so a failure names the face and
        // starting style.
        SCOPED_TRACE(::testing::PrintToString(given));
        FontDialog dialog(given, FontPreview{});
        dialog.show();
        EXPECT_EQ(dialog.Chosen(), given);
        // A box is clicked only when its flag must change, so each click has to toggle exactly one
        // flag whatever the face's own styles are.
        if (c.chosenBold != c.bold) {
            QTest::mouseClick(Child<QCheckBox>(dialog, "chkBold"), Qt::LeftButton);
        }
        if (c.chosenItalic != c.italic) {
            QTest::mouseClick(Child<QCheckBox>(dialog, "chkItalic"), Qt::LeftButton);
        }
        EXPECT_EQ(dialog.Chosen(), (FontChoice{given.FontName, 300, c.chosenBold, c.chosenItalic}));
    }
}

TEST_F(FontDialogTest, AFaceThatIsNotInstalledKeepsItsNameAmongTheInstalledOnes) {
    // The face ＭＳ Ｐゴシック is expected to be missing from the font list while IPAPGothic and the
    // DejaVu faces are installed, so this test depends on the fonts present.
    FontDialog dialog({QStringLiteral("ＭＳ Ｐゴシック"), 300, true, true}, FontPreview{});
    dialog.show();
    auto* faces = Child<QComboBox>(dialog, "cboFontName");
    EXPECT_EQ(faces->currentText(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_GE(faces->findText(QStringLiteral("IPAPGothic")), 0);

    faces->setCurrentIndex(faces->findText(QStringLiteral("DejaVu Serif")));
    auto* size = Child<QSpinBox>(dialog, "txtFontSize");
    // Focusing and selecting all make the typed 48 replace 300 instead of being inserted into it.
    size->setFocus();
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("48"));
    // Changing the face and size leaves the bold and italic flags as they were.
    EXPECT_EQ(dialog.Chosen(), (FontChoice{QStringLiteral("DejaVu Serif"), 48, true, true}));
}

// Glyph pixels are the pen colour alone, as on the screen saver's surface.
TEST_F(FontDialogTest, TheSampleShowsTheDigitsInTheRecordsColoursAndTheChosenStyle) {
    FontPreview preview{0x402010, {}};
    for (std::size_t digit = 0; digit < preview.DigitColors.size(); ++digit) {
        // Each digit gets its own colour in the low byte, for example digit 0 is 0x800000 and
        // digit 3 is 0x80004B, so pixels of each digit can be told apart and counted.
        preview.DigitColors[digit] = 0x800000 | static_cast<PackedColor>(0x19 * digit);
    }
    FontDialog dialog({QStringLiteral("ＭＳ Ｐゴシック"), 300, false, false}, preview);
    dialog.show();
    auto* sample = Child<QWidget>(dialog, "picSample");
    const auto colourCounts = [&] {
        // Grabbing and converting to RGB32 gives one pixel format to count; the OR at the count
        // forces full alpha, so keys match QColor::rgb().
        const QImage image = sample->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::map<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ++counts[image.pixel(x, y) | 0xFF000000];
            }
        }
        return counts;
    };
    // Sums the pixels of all digit colours, which together measure how much ink the glyphs take.
    const auto glyphPixels = [&](const std::map<QRgb, int>& counts) {
        int total = 0;
        for (const PackedColor colour : preview.DigitColors) {
            const auto found = counts.find(ToQColor(colour).rgb());
            total += found == counts.end() ? 0 : found->second;
        }
        return total;
    };

    const std::map<QRgb, int> regular = colourCounts();
    // Every digit colour must appear, and glyph pixels plus background pixels must fill the
    // widget, so no pixel may be a blend.
    EXPECT_GT(regular.at(ToQColor(preview.Background).rgb()), 0);
    for (const PackedColor colour : preview.DigitColors) {
        EXPECT_TRUE(regular.contains(ToQColor(colour).rgb())) << std::hex << colour;
    }
    EXPECT_EQ(glyphPixels(regular) + regular.at(ToQColor(preview.Background).rgb()),
              sample->width() * sample->height());

    QTest::mouseClick(Child<QCheckBox>(dialog, "chkBold"), Qt::LeftButton);
    // Bold must add more than a tenth of the glyph pixels; in integers, 1000 regular pixels need
    // more than 1100.
    EXPECT_GT(glyphPixels(colourCounts()), glyphPixels(regular) * 11 / 10)
        << "a face with one style is drawn bold";
}

TEST_F(QtDialogsTest, FolderBrowserIsAFolderDialogWithTheTitle) {
    WhenShown<QFileDialog>([](QFileDialog& dialog) {
        // The title is passed through unchanged, half-width katakana included.
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ﾌｫﾙﾀﾞを選択してください"));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
        dialog.reject();
    });
    // A cancelled folder dialog gives an empty string.
    EXPECT_EQ(dialogs.BrowseForFolder(QStringLiteral("ﾌｫﾙﾀﾞを選択してください")), QString());
}

}  // namespace
}  // namespace zeto
