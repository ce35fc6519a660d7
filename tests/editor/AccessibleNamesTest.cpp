// What a screen reader hears: every control of the settings window that takes the focus has a
// name of its own, from its caption and the row it stands in, and the texts on screen stay.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMap>

#include "EditorWindowTest.h"

namespace zeto {
namespace {

class AccessibleNamesTest : public test::EditorWindowTest {
protected:
    // The names of the focusable widgets in the window's accessibility tree, by object name.
    QMap<QString, QString> FocusableNames() {
        QMap<QString, QString> names;
        // The walk starts at the window's own accessible interface and descends through every
        // child.
        Walk(QAccessible::queryAccessibleInterface(window.get()), names);
        return names;
    }

private:
    void Walk(QAccessibleInterface* node, QMap<QString, QString>& names) {
        // An accessible child may come back null; it is skipped along with everything under it.
        if (node == nullptr) {
            return;
        }
        const auto* widget = qobject_cast<const QWidget*>(node->object());
        // Only focusable, visible widgets other than the window itself are recorded; since the map
        // is keyed by object name, two such widgets sharing a name would overwrite each other, so
        // that is checked first.
        if (widget != nullptr && widget != window.get() && node->state().focusable &&
            !node->state().invisible) {
            EXPECT_FALSE(names.contains(widget->objectName()))
                << widget->objectName().toStdString();
            names[widget->objectName()] = node->text(QAccessible::Name);
        }
        for (int i = 0; i < node->childCount(); ++i) {
            Walk(node->child(i), names);
        }
    }
};

TEST_F(AccessibleNamesTest, EveryFocusableControlHasADistinctName) {
    // Random colours everywhere: the colour buttons are disabled and still named.
    for (bool random : {false, true}) {
        LoadRecords({WriteSettings(QStringLiteral("a.dat"), [&](DisplaySetting& record) {
            record.RandomFlags.fill(random);
        })});
        Open();
        const QMap<QString, QString> names = FocusableNames();

        QMap<QString, QString> controlWithName;
        for (auto it = names.begin(); it != names.end(); ++it) {
            // A name of blanks counts as empty; controlWithName maps each name back to its first
            // control, so a clash names both controls.
            EXPECT_FALSE(it.value().trimmed().isEmpty()) << it.key().toStdString();
            EXPECT_FALSE(controlWithName.contains(it.value()))
                << it.value().toStdString() << ": " << it.key().toStdString() << " and "
                << controlWithName.value(it.value()).toStdString();
            controlWithName[it.value()] = it.key();
        }
        // Every control Tab or a click can reach is in the tree.
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            // TabFocus is a bit shared by the Tab and Strong focus policies; isVisibleTo also
            // catches widgets hidden by an ancestor inside the window, and widgets without an
            // object name are skipped because the map is keyed by it.
            if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisibleTo(window.get()) &&
                !widget->objectName().isEmpty()) {
                EXPECT_TRUE(names.contains(widget->objectName()))
                    << widget->objectName().toStdString();
            }
        }
    }
}

TEST_F(AccessibleNamesTest, NamesComeFromTheCaptionAndTheRow) {
    Open();
    const QMap<QString, QString> names = FocusableNames();
    // A name joins the row's caption and the control's own text with a space, for example
    // cmdDataFile reads "データファイル 参照", row label plus the 参照 caption.
    const QList<std::pair<const char*, const char*>> expected{
        {"lstFile", "表示するファイル一覧"},
        {"txtDataFile", "データファイル"},
        {"cmdDataFile", "データファイル 参照"},
        {"txtWait", "表示間隔 ミリ秒"},
        {"txtFolda", "サウンドのあるフォルダ"},
        {"cmdFolda", "サウンドのあるフォルダ 参照"},
        {"cmdColor0", "背景の色"},
        {"chkRandom0", "背景の色 ランダム"},
        {"chkRandom5", "1文字づつ表示する ランダム"},
        {"cmdColor1", "横のグラデーション 始めの色"},
        {"cmdColor2", "横のグラデーション 終わりの色"},
        {"chkRandom1", "横のグラデーション ランダム"},
        {"cmdColor6", "斜めのグラデーション 終わりの色"},
        {"chkRandom3", "斜めのグラデーション ランダム"},
        {"cmdNumber0", "数字によって色を変える 設定"},
        {"chkRandom4", "数字によって色を変える ランダム"},
        {"cmdOff", "一定文字数表示したら消す 設定"},
        {"cmdNumber1", "数字の色の設定"},
        {"chkPlay", "音をならす"},
        {"picPreview", "プレビュー"},
    };
    for (const auto& [object, name] : expected) {
        // value() gives an empty string for an object that is not in the tree, so a missing
        // control fails as a mismatch.
        EXPECT_EQ(names.value(QString::fromLatin1(object)), QString::fromUtf8(name)) << object;
    }
}

TEST_F(AccessibleNamesTest, TextsOnScreenStayTheCaptions) {
    Open();
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(Find<QAbstractButton>(QStringLiteral("chkRandom%1").arg(k))->text(),
                  QStringLiteral("ランダム"));
    }
    for (const char* browse : {"cmdDataFile", "cmdFolda"}) {
        EXPECT_EQ(Find<QAbstractButton>(QString::fromLatin1(browse))->text(),
                  QStringLiteral("参照"));
    }
    for (const char* settings : {"cmdNumber0", "cmdOff"}) {
        EXPECT_EQ(Find<QAbstractButton>(QString::fromLatin1(settings))->text(),
                  QStringLiteral("設定"));
    }
    for (int k = 0; k <= 6; ++k) {
        // The seven colour buttons show no text, so their names come from the accessible name
        // alone.
        EXPECT_TRUE(Find<QAbstractButton>(QStringLiteral("cmdColor%1").arg(k))->text().isEmpty());
    }
}

TEST_F(AccessibleNamesTest, ThePreviewSaysWhatItShows) {
    Open();
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(preview.Widget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(QAccessible::Description),
              QStringLiteral("編集中の設定を音なしで表示するプレビュー"));
}

// A screen reader also finds the label that stands beside each text box.
TEST_F(AccessibleNamesTest, BoxesAreLabelledByTheirLabels) {
    Open();
    for (const auto& [object, label] :
         QList<std::pair<const char*, const char*>>{{"txtDataFile", "データファイル"},
                                                    {"txtWait", "表示間隔"},
                                                    {"txtFolda", "サウンドのあるフォルダ"}}) {
        QAccessibleInterface* box =
            QAccessible::queryAccessibleInterface(Find<QWidget>(QString::fromLatin1(object)));
        ASSERT_NE(box, nullptr);
        QStringList labels;
        // Each relation pair is the related interface and the relation kind; each box must have
        // exactly one label, with the label's own text, for example 表示間隔 without the ミリ秒 its name
        // adds.
        for (const auto& [other, relation] : box->relations(QAccessible::Label)) {
            labels << other->text(QAccessible::Name);
        }
        EXPECT_EQ(labels, QStringList{QString::fromUtf8(label)}) << object;
    }
}

}  // namespace
}  // namespace zeto
