// AboutBox: the program's name, version, what it does and where to report problems.
#include "editor/AboutBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "editor/OkButtonRow.h"

namespace zeto {

namespace {

// Pixels.
constexpr int kIconSize = 48;
// Points.
constexpr int kTitleSize = 18;

}  // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("ﾊﾞｰｼﾞｮﾝ情報"));
    setModal(true);

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("imgIcon"));
    icon->setPixmap(windowIcon().pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignTop);

    auto* title = new QLabel(QStringLiteral("ZETO Ver" ZETO_VERSION));
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    titleFont.setPointSize(kTitleSize);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    title->setFont(titleFont);

    auto* description =
        new QLabel(tr("円周率のような、長く続く数字の並びを\n"
                      "延々と表示し続けるスクリーンセーバーです。\n"
                      "ほかのデータファイルを表示することもできます。\n"
                      "ウェーブファイルを用意すれば、ほかの音も鳴らせます。"));
    description->setObjectName(QStringLiteral("lblDescription"));
    auto* contact = new QLabel(
        tr("ご意見・不具合の報告は、ZETO プロジェクトの課題 (issue) としてお寄せください。"));
    contact->setObjectName(QStringLiteral("lblContact"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addSpacing(8);
    texts->addWidget(description);
    texts->addSpacing(8);
    texts->addWidget(contact);

    auto* layout = new QGridLayout(this);
    layout->setHorizontalSpacing(16);
    layout->addWidget(icon, 0, 0);
    layout->addLayout(texts, 0, 1);
    // OK is the default button; Escape rejects the box, which closes it as OK does.
    layout->addLayout(OkButtonRow(*this), 1, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace zeto
