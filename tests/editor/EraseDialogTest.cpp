// The erase dialog, opened through the settings window's "設定" button beside
// "一定文字数表示したら消す".
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <optional>
#include <ostream>

#include "ModalDialogTest.h"
#include "editor/TextBox.h"

namespace zeto {
namespace {

using test::FakeMessageBoxes;

// The object name of the window button that opens the erase dialog in every test here.
const QString kEraseButton = QStringLiteral("cmdOff");

class EraseDialogTest : public test::ModalDialogTest {
protected:
    // A saved, unmodified record with the given erase choices and boxes 7, 3 and 25.
    void OpenRecord(bool fadeOut, bool sameSpeed) {
        // The lambda captures by value, so the flags are copied into it. The file is loaded as the
        // only record, so Record(0) starts unmodified.
        LoadRecords({WriteSettings(QStringLiteral("erase.dat"), [=](DisplaySetting& record) {
            record.FadeOut = fadeOut;
            record.SameSpeed = sameSpeed;
            record.FadeSpeed = 7;
            record.WordLine = 3;
            record.EraseInterval = 25;
        })});
        Open();
    }

    // The dialog's four radio buttons are named optOff0 to optOff3; k picks one of them.
    static QRadioButton* Option(QDialog& dialog, int k) {
        return Child<QRadioButton>(dialog, QStringLiteral("optOff%1").arg(k));
    }
    // The checked states in the order 0 to 3; for example FadeOut true and SameSpeed false give
    // {true, false, false, true}.
    static std::vector<bool> Selected(QDialog& dialog) {
        std::vector<bool> selected;
        for (int k = 0; k <= 3; ++k) {
            selected.push_back(Option(dialog, k)->isChecked());
        }
        return selected;
    }
};

TEST_F(EraseDialogTest, OpeningShowsTheRecordAndChangesNeitherChoice) {
    struct Choices {
        bool fadeOut;
        bool sameSpeed;
    };
    // Each pass reopens: it rewrites erase.dat, replaces the records and builds a new window. No
    // state carries over from the last pass.
    for (const Choices choices :
         {Choices{false, false}, Choices{true, true}, Choices{true, false}, Choices{false, true}}) {
        SCOPED_TRACE(::testing::Message()
                     << "FadeOut " << choices.fadeOut << ", SameSpeed " << choices.sameSpeed);
        OpenRecord(choices.fadeOut, choices.sameSpeed);
        WhileOpen(kEraseButton, [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("文字の消去設定"));
            // Buttons 0 and 1 show FadeOut and its opposite, and buttons 2 and 3 show SameSpeed
            // and its opposite, so each pair has exactly one button checked.
            EXPECT_EQ(Selected(dialog), (std::vector<bool>{choices.fadeOut, !choices.fadeOut,
                                                           choices.sameSpeed, !choices.sameSpeed}));
            EXPECT_EQ(Child<QLineEdit>(dialog, QStringLiteral("txtWait2"))->text(),
                      QStringLiteral("7"));
            EXPECT_EQ(Child<QLineEdit>(dialog, QStringLiteral("txtWordLine"))->text(),
                      QStringLiteral("3"));
            EXPECT_EQ(Child<QLineEdit>(dialog, QStringLiteral("txtWait3"))->text(),
                      QStringLiteral("25"));
        });
        // The dialog is closed by WhileOpen's reject after only looking at it, so both flags must
        // still hold their loaded values.
        EXPECT_EQ(Record(0).FadeOut, choices.fadeOut);
        EXPECT_EQ(Record(0).SameSpeed, choices.sameSpeed);
    }
}

TEST_F(EraseDialogTest, TheRowOptionsAndTheHiddenIntervalSitInTheirFrame) {
    OpenRecord(true, true);
    WhileOpen(kEraseButton, [&](QDialog& dialog) {
        auto* frame = Child<QWidget>(dialog, QStringLiteral("Frame1"));
        // These four controls must all be inside Frame1, including txtWait3, which is hidden.
        for (const char* name : {"optOff2", "optOff3", "txtWordLine", "txtWait3"}) {
            EXPECT_TRUE(frame->isAncestorOf(Child<QWidget>(dialog, QString::fromLatin1(name))))
                << name;
        }
        EXPECT_FALSE(Child<QWidget>(dialog, QStringLiteral("txtWait3"))->isVisible());
        // Every label in the frame is checked: the two interval labels must be hidden with their
        // box, and the others shown.
        for (QLabel* label : frame->findChildren<QLabel*>()) {
            const bool interval = label->text() == QStringLiteral("消去間隔") ||
                                  label->text() == QStringLiteral("ミリ秒");
            EXPECT_EQ(label->isVisible(), !interval) << label->text().toStdString();
        }
        EXPECT_TRUE(Child<QPushButton>(dialog, QStringLiteral("cmdOK"))->isDefault());
    });
}

TEST_F(EraseDialogTest, OpeningMarksTheRecordEvenWhenNothingChanges) {
    OpenRecord(false, false);
    const DisplaySetting before = Record(0);
    WhileOpen(kEraseButton, [](QDialog& dialog) {
        // OK is clicked with nothing edited.
        Child<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(Record(0).Modified);
    EXPECT_EQ(ListTexts(), QStringList{QStringLiteral("erase.dat(更新)")});
    DisplaySetting unmarked = Record(0);
    unmarked.Modified = false;
    // With only the Modified mark cleared, the record must equal its copy from before opening;
    // this needs DisplaySetting's equality operator.
    EXPECT_EQ(unmarked, before);
}

TEST_F(EraseDialogTest, EachOptionStoresBothChoicesAsTheDialogShowsThem) {
    OpenRecord(false, false);
    WhileOpen(kEraseButton, [&](QDialog& dialog) {
        // Each click is stored at once, while the dialog is still open. Traced: 0 sets FadeOut; 2
        // sets SameSpeed; 1 clears FadeOut and keeps SameSpeed; 3 clears SameSpeed.
        Option(dialog, 0)->click();
        EXPECT_TRUE(Record(0).FadeOut);
        EXPECT_FALSE(Record(0).SameSpeed) << "the frame still shows a row at a time";
        Option(dialog, 2)->click();
        EXPECT_TRUE(Record(0).FadeOut);
        EXPECT_TRUE(Record(0).SameSpeed);
        Option(dialog, 1)->click();
        EXPECT_FALSE(Record(0).FadeOut);
        EXPECT_TRUE(Record(0).SameSpeed);
        Option(dialog, 3)->click();
        EXPECT_FALSE(Record(0).SameSpeed);
    });
}

// One box check: the text typed into the box, the value it must store, and, when refused, the
// warning it must show.
struct BoxCase {
    const char* box;
    const char* typed;
    std::optional<std::int16_t> stored;  // nothing: refused with the box's message
    // nullptr in rows that store a value, since no message is expected then.
    const char* message;
};

void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << c.box << " \"" << c.typed << '"';
}

class EraseBoxCheckTest : public EraseDialogTest, public ::testing::WithParamInterface<BoxCase> {
protected:
    // Maps a box name to the field it edits; any name other than the first two falls through to
    // EraseInterval, as txtWait3 does.
    static std::int16_t Field(const DisplaySetting& record, const QString& box) {
        if (box == QStringLiteral("txtWait2")) {
            return record.FadeSpeed;
        }
        return box == QStringLiteral("txtWordLine") ? record.WordLine : record.EraseInterval;
    }
};

TEST_P(EraseBoxCheckTest, LeavingABoxStoresAPositiveNumberOrRefusesTheText) {
    const BoxCase& boxCase = GetParam();
    const QString box = QString::fromLatin1(boxCase.box);
    OpenRecord(true, true);
    // Kept so a refused text can be shown to leave the field unchanged.
    const std::int16_t before = Field(Record(0), box);
    WhileOpen(kEraseButton, [&](QDialog& dialog) {
        auto* edit = Child<QLineEdit>(dialog, box);
        // Visible boxes are checked by typing and tabbing away; a hidden box cannot take the focus
        // that way.
        if (edit->isVisible()) {
            TypeAndLeave(box, QString::fromUtf8(boxCase.typed));
        } else {
            // The hidden interval box never takes the focus; its check is run directly.
            edit->setText(QString::fromUtf8(boxCase.typed));
            Child<TextBox>(dialog, box)->Check();
        }
        // An accepted text is replaced by the stored number, as with " 012 " becoming "12" or
        // "0.6" becoming "1". A refused text stays as typed.
        const QString expectedText =
            boxCase.stored ? QString::number(*boxCase.stored) : QString::fromUtf8(boxCase.typed);
        EXPECT_EQ(edit->text(), expectedText) << "the box shows the number it stored";
    });
    if (boxCase.stored) {
        EXPECT_EQ(Field(Record(0), box), *boxCase.stored);
        EXPECT_TRUE(messages.shown.empty());
    } else {
        EXPECT_EQ(Field(Record(0), box), before);
        // A refusal must show exactly one box: that box's own message, titled "エラー", with the
        // warning icon.
        EXPECT_EQ(messages.shown, (std::vector<FakeMessageBoxes::Shown>{
                                      {QString::fromUtf8(boxCase.message), QStringLiteral("エラー"),
                                       MessageIcon::Warning}}));
    }
}

// The refusal texts, one for each of the three boxes.
const char* const kSpeed = "スピードの値が不適切です。";
const char* const kRows = "列の値が不適切です。";
const char* const kInterval = "消去間隔の値が不適切です。";

// The rows expect "0.6" stored as 1 and "0.4" refused, and "32767" stored while "32768" is
// refused. Empty text, "abc", zero and "-4" are refused.
INSTANTIATE_TEST_SUITE_P(Boxes, EraseBoxCheckTest,
                         ::testing::Values(BoxCase{"txtWait2", "0", std::nullopt, kSpeed},
                                           BoxCase{"txtWait2", "0.6", 1, nullptr},
                                           BoxCase{"txtWait2", " 012 ", 12, nullptr},
                                           BoxCase{"txtWait2", "-4", std::nullopt, kSpeed},
                                           BoxCase{"txtWait2", "0.4", std::nullopt, kSpeed},
                                           BoxCase{"txtWordLine", "5", 5, nullptr},
                                           BoxCase{"txtWordLine", "", std::nullopt, kRows},
                                           BoxCase{"txtWordLine", "abc", std::nullopt, kRows},
                                           BoxCase{"txtWordLine", "32768", std::nullopt, kRows},
                                           BoxCase{"txtWordLine", "32767", 32767, nullptr},
                                           BoxCase{"txtWait3", "0", std::nullopt, kInterval},
                                           BoxCase{"txtWait3", "40", 40, nullptr}),
                         [](const auto& info) {
                             // The name is built from the box and the row index rather than the
                             // typed text, which can hold characters a test name cannot.
                             return std::string(info.param.box) + "_" + std::to_string(info.index);
                         });

TEST_F(EraseDialogTest, OkStoresNothingThatNoCheckStored) {
    OpenRecord(true, true);
    WhileOpen(kEraseButton, [&](QDialog& dialog) {
        // A box changed while the focus is elsewhere: no focus-leave check will see it.
        Option(dialog, 0)->setFocus(Qt::MouseFocusReason);
        // setText while the focus is on option 0 changes the box without focus ever leaving it.
        Child<QLineEdit>(dialog, QStringLiteral("txtWait2"))->setText(QStringLiteral("99"));
        Child<QPushButton>(dialog, QStringLiteral("cmdOK"))->click();
    });
    // Only a box's check stores its value, so the loaded 7 must survive the OK click.
    EXPECT_EQ(Record(0).FadeSpeed, 7);
}

// Enter and Escape close the dialog with the focus still in the box; the typed value is not
// dropped silently.
TEST_F(EraseDialogTest, ClosingWithTheFocusInABoxRunsItsCheck) {
    struct Closing {
        const char* box;
        const char* typed;
        Qt::Key key;
        // A pointer to member, so one loop can read whichever field the row's box edits.
        std::int16_t DisplaySetting::*field;
        std::int16_t stored;
        std::vector<FakeMessageBoxes::Shown> shown;
    };
    // Return with "4" must store 4 with no message. Escape with "0" must keep the loaded 7 and
    // show the speed warning.
    const Closing closings[] = {
        {"txtWordLine", "4", Qt::Key_Return, &DisplaySetting::WordLine, 4, {}},
        {"txtWait2",
         "0",
         Qt::Key_Escape,
         &DisplaySetting::FadeSpeed,
         7,
         {{QStringLiteral("スピードの値が不適切です。"), QStringLiteral("エラー"),
           MessageIcon::Warning}}},
    };
    // The record is loaded once; each row reopens the dialog in the same window. Messages are
    // cleared per row, so only that row's boxes are compared.
    OpenRecord(true, true);
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.box);
        messages.shown.clear();
        WhileOpen(kEraseButton, [&](QDialog& dialog) {
            auto* box = Child<QLineEdit>(dialog, QString::fromLatin1(closing.box));
            box->setFocus(Qt::MouseFocusReason);
            box->selectAll();
            // Select-all first, so the typed characters replace the box's text rather than adding
            // to it.
            QTest::keyClicks(box, QString::fromLatin1(closing.typed));
            QTest::keyClick(box, closing.key);
            EXPECT_FALSE(dialog.isVisible());
        });
        // Reads the row's field through the member pointer after the dialog has closed.
        EXPECT_EQ(Record(0).*closing.field, closing.stored);
        EXPECT_EQ(messages.shown, closing.shown);
    }
}

}  // namespace
}  // namespace zeto
