// A screen saver loads the program's icon only for a message box, and the box already has it.
#include "ui/IconBeforeMessages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <vector>

#include "support/QtTestApp.h"

namespace zeto {
namespace {

// Notes, box by box, how many icon sizes every window would take at that moment.
class IconSizesAtShow : public MessageBoxes {
public:
    void Show(const QString&, const QString&, MessageIcon) override {
        sizes.push_back(QApplication::windowIcon().availableSizes().size());
    }

    std::vector<qsizetype> sizes;
};

class IconBeforeMessagesTest : public test::QtTest {};

TEST_F(IconBeforeMessagesTest, EveryBoxShowsWithTheProgramIconLoadedOnce) {
    QApplication::setWindowIcon(QIcon());
    IconSizesAtShow boxes;
    IconBeforeMessages messages(boxes);
    messages.Show(QStringLiteral("一"), QStringLiteral("エラー"), MessageIcon::Error);
    const QIcon loaded = QApplication::windowIcon();
    messages.Show(QStringLiteral("二"), QStringLiteral("警告"), MessageIcon::Warning);

    ASSERT_EQ(boxes.sizes.size(), 2u);
    EXPECT_GT(boxes.sizes[0], 1) << "the program's icon comes in several sizes";
    EXPECT_EQ(boxes.sizes[1], boxes.sizes[0]);
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), loaded.cacheKey()) << "loaded again";
}

}  // namespace
}  // namespace zeto
