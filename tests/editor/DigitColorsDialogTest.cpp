// The two digit-colour dialogs, opened through their buttons in the settings window.
#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <ostream>

#include "ModalDialogTest.h"
#include "editor/ColorButton.h"
#include "settings/PackedColors.h"

namespace zeto {
namespace {

using test::ScriptedDialogs;

struct DigitDialogCase {
    const char* button;
    const char* dialog;
    int first;  // the NumberColors entry of button "0"
};

void PrintTo(const DigitDialogCase& c, std::ostream* out) {
    *out << c.button;
}

class DigitColorsDialogTest : public test::ModalDialogTest,
                              public ::testing::WithParamInterface<DigitDialogCase> {
protected:
    // A saved, unmodified record whose twenty digit colours all differ and are chosen by hand.
    void SetUp() override {
        ModalDialogTest::SetUp();
        LoadRecords({WriteSettings(QStringLiteral("digits.dat"), [](DisplaySetting& record) {
            record.RandomFlags.fill(false);
            for (int i = 0; i < 20; ++i) {
                // Channels are 10i, 10i+1 and 10i+2, so all twenty entries differ and the largest,
                // 192, stays in colour range.
                const auto channel = static_cast<std::int16_t>(10 * i);
                record.NumberColors[i] = {channel, static_cast<std::int16_t>(channel + 1),
                                          static_cast<std::int16_t>(channel + 2)};
            }
        })});
        Open();
    }

    QString Button() const { return QString::fromLatin1(GetParam().button); }
    // Both dialogs name their buttons cmdColorN0 to cmdColorN9, offset only by the block they
    // edit.
    static ColorButton* Digit(QDialog& dialog, int k) {
        return Child<ColorButton>(dialog, QStringLiteral("cmdColorN%1").arg(k));
    }
};

TEST_P(DigitColorsDialogTest, ShowsTheTenColoursOfItsBlockOnSquareButtonsInTwoRows) {
    const DigitDialogCase& dialogCase = GetParam();
    WhileOpen(Button(), [&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QString::fromLatin1(dialogCase.dialog));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("数字の色の設定"));
        EXPECT_NE(dialog.findChild<QLabel*>(), nullptr);
        EXPECT_EQ(dialog.findChild<QLabel*>()->text(),
                  QStringLiteral("各数字の色を設定してください。"));
        for (int k = 0; k <= 9; ++k) {
            ColorButton* button = Digit(dialog, k);
            EXPECT_EQ(button->text(), QString::number(k));
            // Button k shows entry first + k, for example Form5's button 3 shows entry 13, (130,
            // 131, 132).
            EXPECT_EQ(button->Face(), PackRGB(Record(0).NumberColors[dialogCase.first + k]))
                << "cmdColorN" << k;
            EXPECT_EQ(button->width(), button->height()) << "cmdColorN" << k;
            // 0 to 4 on the upper row, 5 to 9 under them.
            const ColorButton* above = Digit(dialog, k % 5);
            EXPECT_EQ(button->x(), above->x()) << "cmdColorN" << k;
            EXPECT_EQ(button->y() > above->y(), k >= 5) << "cmdColorN" << k;
        }
        auto* ok = Child<QPushButton>(dialog, QStringLiteral("cmdOK"));
        // OK is the default button, so Enter closes the dialog too.
        EXPECT_TRUE(ok->isDefault());
        ok->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(Record(0).Modified) << "opening alone changes nothing";
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("digits.dat")});
}

TEST_P(DigitColorsDialogTest, AButtonEditsItsOwnEntryFromItsFace) {
    const DigitDialogCase& dialogCase = GetParam();
    const DisplaySetting before = Record(0);
    for (int k : {0, 7}) {
        // Each k queues a different answer, so the written entry shows which button wrote it.
        dialogs.colorAnswers = {PackRGB(200, 100 + k, 50)};
        WhileOpen(Button(), [&](QDialog& dialog) {
            const PackedColor face = Digit(dialog, k)->Face();
            Digit(dialog, k)->click();
            ASSERT_FALSE(dialogs.colorsAsked.empty());
            // The colour dialog is started from the button's current face.
            EXPECT_EQ(dialogs.colorsAsked.back(), face);
            EXPECT_EQ(Digit(dialog, k)->Face(), PackRGB(200, 100 + k, 50));
        });
        EXPECT_EQ(Record(0).NumberColors[dialogCase.first + k],
                  (RGBTriple{200, static_cast<std::int16_t>(100 + k), 50}));
    }
    // Every other entry, in both blocks, is as it was.
    for (int i = 0; i < 20; ++i) {
        // Only the two entries clicked in this test, first and first + 7, may have changed.
        if (i != dialogCase.first && i != dialogCase.first + 7) {
            EXPECT_EQ(Record(0).NumberColors[i], before.NumberColors[i]) << "NumberColors " << i;
        }
    }
    // A modified record's list text gains 更新 in parentheses after the file name.
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("digits.dat(更新)")});
}

TEST_P(DigitColorsDialogTest, ACancelledColourDialogKeepsTheColourButMarksTheRecord) {
    const RGBTriple before = Record(0).NumberColors[GetParam().first + 3];
    WhileOpen(Button(), [&](QDialog& dialog) {
        // No answer is queued, so the colour dialog comes back cancelled; it is still asked once
        // and the record is still marked modified.
        Digit(dialog, 3)->click();
        EXPECT_EQ(Digit(dialog, 3)->Face(), PackRGB(before));
    });
    EXPECT_EQ(dialogs.colorsAsked.size(), 1u);
    EXPECT_EQ(Record(0).NumberColors[GetParam().first + 3], before);
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("digits.dat(更新)")});
}

// The dialog name, Form3 or Form5, names each instantiation, while PrintTo prints the button.
INSTANTIATE_TEST_SUITE_P(Dialogs, DigitColorsDialogTest,
                         ::testing::Values(DigitDialogCase{"cmdNumber0", "Form3", 0},
                                           DigitDialogCase{"cmdNumber1", "Form5", 10}),
                         [](const auto& info) { return std::string(info.param.dialog); });

}  // namespace
}  // namespace zeto
