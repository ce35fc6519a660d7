// The font button through the real font dialog, down to the font line of the saved file.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <ostream>

#include "ModalDialogTest.h"
#include "platform/qt/QtDialogs.h"

namespace zeto {
namespace {

// One font case: the face, size and styles the record starts with, the styles to end with in the
// dialog, and the expected saved line.
struct StyleCase {
    const char* name;
    const char* face;
    std::int16_t size;
    bool bold;
    bool italic;
    bool chosenBold;
    bool chosenItalic;
    const char* fontLine;  // line 6 of the saved file
};

// Lets gtest print a failing parameter as its case name.
void PrintTo(const StyleCase& c, std::ostream* out) {
    *out << c.name;
}

class FontChoiceTest : public test::ModalDialogTest,
                       public ::testing::WithParamInterface<StyleCase> {
protected:
    // Line `number` (from 1) of a settings file, without its line end.
    static QByteArray Line(const QString& path, int number) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().split('\n').value(number - 1).chopped(1);
    }

    // The real dialogs, so the test drives the actual font dialog rather than a scripted answer.
    QtDialogs realDialogs;
};

TEST_P(FontChoiceTest, BoldAndItalicChosenInTheDialogAreSavedExactly) {
    const StyleCase& c = GetParam();
    const QString face = QString::fromUtf8(c.face);
    const QString path = WriteSettings(QStringLiteral("font.dat"), [&](DisplaySetting& record) {
        record.FontName = face;
        record.FontSize = c.size;
        record.FontBold = c.bold;
        record.FontItalic = c.italic;
    });
    LoadRecords({path});
    Open(realDialogs);
    // Making the window the owner lets WhileOpen's check that the dialog's parent is the window
    // hold for the real font dialog.
    realDialogs.SetOwner(window.get());

    WhileOpen(QStringLiteral("cmdFont"), [&](QDialog& dialog) {
        auto* bold = Child<QCheckBox>(dialog, QStringLiteral("chkBold"));
        auto* italic = Child<QCheckBox>(dialog, QStringLiteral("chkItalic"));
        EXPECT_EQ(bold->isChecked(), c.bold);
        EXPECT_EQ(italic->isChecked(), c.italic);
        // A click toggles the box, so it is clicked only when the wanted state differs from the
        // loaded one.
        if (c.chosenBold != c.bold) {
            QTest::mouseClick(bold, Qt::LeftButton);
        }
        if (c.chosenItalic != c.italic) {
            // Its access key; the button clicks itself after a short press animation.
            QTest::keyClick(&dialog, Qt::Key_I, Qt::AltModifier);
            // The Alt key press only starts the toggle, so the test waits until the checkbox
            // reaches the wanted state.
            EXPECT_TRUE(QTest::qWaitFor([&] { return italic->isChecked() == c.chosenItalic; }));
        }
        QTest::mouseClick(Child<QPushButton>(dialog, QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    // Saving writes the record back to the same path, which is then read line by line.
    Trigger(QStringLiteral("mnuSave"));

    // For example WindowsNameItalicCleared starts bold and italic, keeps bold and clears italic,
    // giving size 300 followed by 1 and then 0.
    EXPECT_EQ(Line(path, 6), QByteArray(c.fontLine));
    EXPECT_EQ(ReadBack(path).FontName, face) << "the face keeps its name";
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FontChoiceTest,
    ::testing::Values(StyleCase{"WindowsNameCleared", "ＭＳ Ｐゴシック", 300, true, true, false,
                                false, " 300           0             0 "},
                      StyleCase{"WindowsNameSet", "ＭＳ Ｐゴシック", 300, false, false, true, true,
                                " 300           1             1 "},
                      StyleCase{"WindowsNameItalicCleared", "ＭＳ Ｐゴシック", 300, true, true,
                                true, false, " 300           1             0 "},
                      StyleCase{"ObliqueFaceItalicCleared", "DejaVu Sans", 48, true, true, true,
                                false, " 48            1             0 "},
                      StyleCase{"ObliqueFaceBothCleared", "DejaVu Sans", 48, true, true, false,
                                false, " 48            0             0 "},
                      StyleCase{"ObliqueFaceSet", "DejaVu Sans", 48, false, false, true, true,
                                " 48            1             1 "}),
    [](const ::testing::TestParamInfo<StyleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zeto
