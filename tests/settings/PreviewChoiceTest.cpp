// Whether the settings window shows its preview: read from and written to a section of its own.
#include "settings/PreviewChoice.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace zeto {
namespace {

// Each test gets a fresh temporary folder. file_ names ZETO.ini inside it and is not created until
// a test writes it.
class PreviewChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    void Write(const QByteArray& content) {
        QFile file(file_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray Read() {
        QFile file(file_);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir folder_;
    // folder_ is declared first, so it exists before filePath builds file_ from it.
    const QString file_ = folder_.filePath(QStringLiteral("ZETO.ini"));
};

// The preview is hidden only for the values 0 and "no". A missing file, section or key leaves it
// shown. The section name matches without regard to case, and spaces around '=' are accepted.
TEST_F(PreviewChoiceTest, ShownUnlessTheFileSaysOtherwise) {
    EXPECT_TRUE(ReadPreviewShown(file_)) << "no file";
    // file content | shown
    for (const auto& [content, shown] :
         {std::pair{"[DataFile]\r\nFilesuu=0\r\n", true}, std::pair{"[Preview]\r\n", true},
          std::pair{"[preview]\r\nshow=0\r\n", false}, std::pair{"[Preview]\nShow = 1\n", true},
          std::pair{"[Preview]\nShow=no\n", false}}) {
        Write(content);
        EXPECT_EQ(ReadPreviewShown(file_), shown) << content;
    }
}

// The comment line, the other sections and their CR LF endings must survive byte for byte. The new
// section is appended with CR LF as well.
TEST_F(PreviewChoiceTest, WritingKeepsEveryOtherLineAsItWas) {
    const QByteArray before =
        "; mine\r\n[DataFile]\r\nFilesuu=1\r\nFile 0=/a/b.dat\r\n[Display]\r\nDis 0=-\r\n";
    Write(before);
    ASSERT_TRUE(WritePreviewShown(file_, false).Ok());
    // A new section comes after a blank line.
    EXPECT_EQ(Read(), before + "\r\n[Preview]\r\nShow=0\r\n");
    EXPECT_FALSE(ReadPreviewShown(file_));

    // The second write changes the Show value in place and does not append a second [Preview]
    // section.
    ASSERT_TRUE(WritePreviewShown(file_, true).Ok());
    EXPECT_EQ(Read(), before + "\r\n[Preview]\r\nShow=1\r\n");
    EXPECT_TRUE(ReadPreviewShown(file_));
}

// The parent folder does not exist. The write must fail with a non-empty reason and must not
// create the folder or the file.
TEST_F(PreviewChoiceTest, AFileThatCannotBeWrittenIsReported) {
    const QString missing = folder_.filePath(QStringLiteral("missing/ZETO.ini"));
    const Outcome written = WritePreviewShown(missing, false);
    EXPECT_FALSE(written.Ok());
    EXPECT_FALSE(written.Reason().isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
}

}  // namespace
}  // namespace zeto
