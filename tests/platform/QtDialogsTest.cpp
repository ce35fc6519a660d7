// The Qt dialogs behind the editor's file, colour, font and folder choices.
#include "platform/qt/QtDialogs.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "support/QtTestApp.h"

namespace zeto {

void PrintTo(const FontChoice& font, std::ostream* out) {
    *out << font.FontName.toStdString() << ' ' << font.FontSize << (font.FontBold ? " bold" : "")
         << (font.FontItalic ? " italic" : "");
}

namespace {

class QtDialogsTest : public test::QtTest {
protected:
    // Runs `inspect` on the modal dialog once it is up; it must close the dialog.
    template <typename DialogType>
    void WhenShown(std::function<void(DialogType&)> inspect) {
        QTimer::singleShot(0, [inspect] {
            auto* dialog = qobject_cast<DialogType*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            inspect(*dialog);
        });
    }

    QtDialogs dialogs;
};

TEST_F(QtDialogsTest, SaveDialogStartsInTheFolderWithTheFilterAndAsksBeforeOverwriting) {
    QTemporaryDir folder;
    WhenShown<QFileDialog>([&folder](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("保存"));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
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
    EXPECT_EQ(QFileInfo(chosen).fileName(), QStringLiteral("new.dat"));
}

TEST_F(QtDialogsTest, OpenDialogWantsAnExistingFileAndGivesNothingOnCancel) {
    WhenShown<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("開く"));
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
        dialog.reject();
    });
    EXPECT_EQ(dialogs.ShowOpen({QStringLiteral("開く"), QDir::tempPath(), QString(),
                                QStringLiteral("ZETOデータファイル(*.txt)|*.txt")}),
              QString());
}

TEST_F(QtDialogsTest, ColorDialogStartsFromTheGivenColourAndACancelGivesItBack) {
    const PackedColor given = 0x123456;
    WhenShown<QColorDialog>([](QColorDialog& dialog) {
        EXPECT_EQ(dialog.currentColor(), QColor(0x56, 0x34, 0x12));
        dialog.reject();
    });
    EXPECT_EQ(dialogs.ShowColor(given), given);

    WhenShown<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(1, 2, 3));
        dialog.accept();
    });
    EXPECT_EQ(dialogs.ShowColor(given), 0x030201u);
}

TEST_F(QtDialogsTest, FontDialogIsPresetAndACancelGivesTheFontBack) {
    const FontChoice given{QStringLiteral("DejaVu Sans"), 20, true, false};
    WhenShown<QFontDialog>([](QFontDialog& dialog) {
        const QFont shown = dialog.currentFont();
        EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(shown.pointSizeF(), 20);
        EXPECT_TRUE(shown.bold());
        EXPECT_FALSE(shown.italic());
        dialog.reject();
    });
    EXPECT_EQ(dialogs.ShowFont(given), given);

    WhenShown<QFontDialog>([](QFontDialog& dialog) {
        QFont other(QStringLiteral("DejaVu Serif"));
        other.setPointSizeF(12);
        other.setItalic(true);
        dialog.setCurrentFont(other);
        dialog.accept();
    });
    EXPECT_EQ(dialogs.ShowFont(given),
              (FontChoice{QStringLiteral("DejaVu Serif"), 12, false, true}));
}

// Accepting the dialog unchanged must not turn "ＭＳ Ｐゴシック" bold italic into a plain
// fallback face: the name stays, and a face without bold or italic styles keeps its flags.
TEST_F(QtDialogsTest, FontDialogKeepsAWindowsNameAndTheStylesASingleStyleFaceCannotShow) {
    const FontChoice given{QStringLiteral("ＭＳ Ｐゴシック"), 300, true, true};
    WhenShown<QFontDialog>([](QFontDialog& dialog) {
        EXPECT_EQ(dialog.currentFont().family(), QStringLiteral("IPAPGothic"));
        dialog.accept();
    });
    EXPECT_EQ(dialogs.ShowFont(given), given);
}

TEST_F(QtDialogsTest, FolderBrowserIsAFolderDialogWithTheTitle) {
    WhenShown<QFileDialog>([](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("ﾌｫﾙﾀﾞを選択してください"));
        EXPECT_EQ(dialog.fileMode(), QFileDialog::Directory);
        dialog.reject();
    });
    EXPECT_EQ(dialogs.BrowseForFolder(QStringLiteral("ﾌｫﾙﾀﾞを選択してください")), QString());
}

}  // namespace
}  // namespace zeto
