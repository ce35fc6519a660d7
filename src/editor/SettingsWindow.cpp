// The settings window: the list of settings files, its menus, and the edited setting's controls.
#include "editor/SettingsWindow.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/AboutBox.h"
#include "editor/DocumentWindow.h"
#include "editor/EditCommands.h"
#include "editor/ListItemText.h"
#include "editor/OptionGroupTabStop.h"
#include "editor/SettingControls.h"
#include "editor/SoundMapDialog.h"
#include "platform/DefaultFace.h"
#include "platform/Surface.h"

namespace zeto {

namespace {

// The window's size in twips; it grows only if its controls need more room.
constexpr double kWidthTwips = 5955;
constexpr double kHeightTwips = 7200;
// The window's texts, in points, unless the desktop's are larger.
constexpr double kFontPoints = 9;
// Pixels: at least three items of the list show at once.
constexpr int kListMinimumHeight = 60;

QAction* AddAction(QMenu* menu, const QString& text, const char* name,
                   const QKeySequence& shortcut = QKeySequence()) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

}  // namespace

SettingsWindow::SettingsWindow(AppState& state, Dialogs& dialogs, MessageBoxes& messages,
                               Shell& shell, QWidget* parent)
    : QMainWindow(parent), state_(state), dialogs_(dialogs), messages_(messages), shell_(shell) {
    setObjectName(QStringLiteral("SettingsWindow"));
    setWindowTitle(QStringLiteral("設定"));
    // No minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The Windows name maps to an installed Japanese face, so the texts never show as boxes; the
    // desktop's size wins when it is larger, for those who need larger texts.
    QFont windowFont(kDefaultFaceName);
    windowFont.setPointSizeF(std::max(kFontPoints, QApplication::font().pointSizeF()));
    setFont(windowFont);

    controls_ = new SettingControls(state_, dialogs_, messages_, [this] { MarkModified(); });
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(4);
    layout->addWidget(BuildListArea());
    layout->addWidget(controls_);
    setCentralWidget(central);
    BuildMenus();
    SetTabOrder();

    const double pixelsPerTwip = logicalDpiX() / kTwipsPerInch;
    const QSize described(qRound(kWidthTwips * pixelsPerTwip),
                          qRound(kHeightTwips * pixelsPerTwip));
    FitOnScreen(described.expandedTo(sizeHint()));

    LoadList();
}

// The window keeps its size where the screen has room; on a smaller screen (or with a larger
// scale or font) it takes what room there is and its controls scroll.
void SettingsWindow::FitOnScreen(QSize wanted) {
    // Room for the window manager's title bar and frame, which show only once the window does.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize room =
        screen()->availableGeometry().size() -
        QSize(2 * frame, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * frame);
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
        setFixedSize(wanted);
        return;
    }
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scrollControls"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(takeCentralWidget());
    setCentralWidget(scroll);
    // The scroll bar takes its width beside the controls rather than from them.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setFixedSize(QSize(wanted.width() + bar, wanted.height()).boundedTo(room));
}

// Tab follows the layout from the list down through the edited setting's controls.
void SettingsWindow::SetTabOrder() {
    const QList<QWidget*> order =
        QList<QWidget*>{lstFile_, cmdAddFile_, optRandom_[0], optRandom_[1]} +
        controls_->TabOrder();
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

QWidget* SettingsWindow::BuildListArea() {
    lstFile_ = new QListWidget;
    lstFile_->setObjectName(QStringLiteral("lstFile"));
    // As tall as the button and the order options beside it.
    lstFile_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    lstFile_->setMinimumHeight(kListMinimumHeight);
    lstFile_->setContextMenuPolicy(Qt::CustomContextMenu);
    cmdAddFile_ = new QPushButton(QStringLiteral("追加"));
    cmdAddFile_->setObjectName(QStringLiteral("cmdAddFile"));
    optRandom_[0] = new QRadioButton(QStringLiteral("現在表示順に表示"));
    optRandom_[0]->setObjectName(QStringLiteral("optRandom0"));
    optRandom_[1] = new QRadioButton(QStringLiteral("ランダムに表示"));
    optRandom_[1]->setObjectName(QStringLiteral("optRandom1"));

    auto* area = new QWidget;
    auto* order = new QButtonGroup(area);
    order->addButton(optRandom_[0]);
    order->addButton(optRandom_[1]);
    KeepTabStopOnSelectedOption(*order);

    // The order options stand beside the list, under its button.
    auto* side = new QVBoxLayout;
    side->addWidget(cmdAddFile_);
    side->addStretch();
    side->addWidget(optRandom_[0]);
    side->addWidget(optRandom_[1]);

    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(2);
    auto* listLabel = new QLabel(QStringLiteral("表示するファイル一覧"));
    // Screen readers name the list after its label.
    listLabel->setBuddy(lstFile_);
    lstFile_->setAccessibleName(listLabel->text());
    layout->addWidget(listLabel, 0, 0, 1, 2);
    layout->addWidget(lstFile_, 1, 0);
    layout->addLayout(side, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("右クリックでポップアップメニューが現れます。")), 2,
                      0, 1, 2);

    connect(lstFile_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            // A value typed for the record being left is stored before the next one shows.
            controls_->CommitChangedTextBoxes();
            OnListSelected(row);
        }
    });
    connect(lstFile_, &QListWidget::itemDoubleClicked, this, &SettingsWindow::SaveSelected);
    connect(lstFile_, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& position) {
                mnuListBox_->exec(lstFile_->viewport()->mapToGlobal(position));
            });
    connect(cmdAddFile_, &QPushButton::clicked, this, &SettingsWindow::AddSettingsFile);
    return area;
}

void SettingsWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(AddAction(file, QStringLiteral("一覧を初期化(&N)"), "mnuNew",
                      QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &SettingsWindow::ResetList);
    file->addSeparator();
    connect(AddAction(file, QStringLiteral("初期設定ファイルを追加(&F)"), "mnuAddDefault"),
            &QAction::triggered, this, &SettingsWindow::AddDefaultRecord);
    connect(AddAction(file, QStringLiteral("設定ファイルを追加(&O)..."), "mnuOpen",
                      QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &SettingsWindow::AddSettingsFile);
    connect(AddAction(file, QStringLiteral("選択ファイルを削除(&D)"), "mnuDelete"),
            &QAction::triggered, this, &SettingsWindow::DeleteSelected);
    file->addSeparator();
    connect(AddAction(file, QStringLiteral("選択ファイルを保存(&S)"), "mnuSave",
                      QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &SettingsWindow::SaveSelected);
    connect(AddAction(file, QStringLiteral("すべて保存(&A)"), "mnuSaveAll",
                      QKeySequence(Qt::CTRL | Qt::Key_A)),
            &QAction::triggered, this, &SettingsWindow::SaveAll);
    file->addSeparator();
    connect(AddAction(file, QStringLiteral("スクリーンセーバーの表示(&D)"), "mnuShow",
                      QKeySequence(Qt::CTRL | Qt::Key_D)),
            &QAction::triggered, this, &SettingsWindow::ShowScreenSaver);
    file->addSeparator();
    connect(AddAction(file, QStringLiteral("ZETOの終了(&X)"), "mnuExit"), &QAction::triggered, this,
            &QWidget::close);

    BuildEditMenu();
    QAction* soundMap = menuBar()->addAction(QStringLiteral("その他の設定(&S)"));
    soundMap->setObjectName(QStringLiteral("mnuSetting"));
    connect(soundMap, &QAction::triggered, this, [this] {
        SoundMapDialog dialog(state_, messages_, this);
        dialog.exec();
    });
    BuildHelpMenu();

    // The list's pop-up menu; it never shows in the menu bar.
    mnuListBox_ = new QMenu(QStringLiteral("リストボックス(&L)"), this);
    mnuListBox_->setObjectName(QStringLiteral("mnuListBox"));
    connect(AddAction(mnuListBox_, QStringLiteral("ファイルを追加(&A)"), "mnuListAdd"),
            &QAction::triggered, this, &SettingsWindow::AddSettingsFile);
    connect(AddAction(mnuListBox_, QStringLiteral("ファイルを保存(&S)"), "mnuListSave"),
            &QAction::triggered, this, &SettingsWindow::SaveSelected);
    connect(AddAction(mnuListBox_, QStringLiteral("ファイルを削除(&D)"), "mnuListDelete"),
            &QAction::triggered, this, &SettingsWindow::DeleteSelected);
}

// Acts on whichever control has the focus when the command runs.
void SettingsWindow::BuildEditMenu() {
    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* cut = AddAction(edit, QStringLiteral("切り取り(&T)"), "mnuCut",
                             QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction* copy = AddAction(edit, QStringLiteral("コピー(&C)"), "mnuCopy",
                              QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* paste = AddAction(edit, QStringLiteral("貼り付け(&P)"), "mnuPaste",
                               QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(cut, &QAction::triggered, this, [] { CutText(QApplication::focusWidget()); });
    connect(copy, &QAction::triggered, this, [] { CopyText(QApplication::focusWidget()); });
    connect(paste, &QAction::triggered, this, [] { PasteText(QApplication::focusWidget()); });
    new ShortcutsBeforeTextBoxes(this, {cut, copy, paste});
}

void SettingsWindow::BuildHelpMenu() {
    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(AddAction(help, QStringLiteral("readme.txt(&R)..."), "mnuReadme"), &QAction::triggered,
            this, [this] { OpenHelpDocument(QStringLiteral("readme.txt")); });
    connect(AddAction(help, QStringLiteral("help.htm(&H)..."), "mnuHelpDocument"),
            &QAction::triggered, this, [this] { OpenHelpDocument(QStringLiteral("help.htm")); });
    connect(AddAction(help, QStringLiteral("バージョン情報(&V)..."), "mnuAbout"),
            &QAction::triggered, this, [this] {
                AboutBox about(this);
                about.exec();
            });
}

// The desktop's viewer when it has one; without one the program shows the document itself.
void SettingsWindow::OpenHelpDocument(const QString& name) {
    const QString path = state_.ProgramFolder + name;
    if (!shell_.OpenDocument(path)) {
        ShowDocumentWindow(path, messages_, this);
    }
}

// Fills the list from Settings, sets the order options from RandomOrder and shows the first record.
void SettingsWindow::LoadList() {
    {
        const QSignalBlocker blocker(lstFile_);
        lstFile_->clear();
        for (const DisplaySetting& record : state_.Settings) {
            lstFile_->addItem(ListItemText(record));
        }
    }
    optRandom_[state_.RandomOrder ? 1 : 0]->setChecked(true);
    SelectListItem(0);
    state_.EditIndex = 0;
}

// Selects a list item from code and runs the selection handler, as a click would.
void SettingsWindow::SelectListItem(int row) {
    {
        const QSignalBlocker blocker(lstFile_);
        lstFile_->setCurrentRow(row);
    }
    OnListSelected(row);
}

// Shows the record as it was: loading the controls marks it, so its mark is put back after.
void SettingsWindow::OnListSelected(int row) {
    const bool modified = state_.Settings.at(static_cast<std::size_t>(row)).Modified;
    state_.EditIndex = row;
    controls_->ShowRecord(row);
    if (!modified && ItemText(row).endsWith(kModifiedMark)) {
        SetItemText(row, ItemText(row).chopped(kModifiedMark.size()));
    }
    state_.Settings[static_cast<std::size_t>(row)].Modified = modified;
}

void SettingsWindow::MarkModified() {
    DisplaySetting& record = state_.Settings.at(static_cast<std::size_t>(state_.EditIndex));
    if (record.Modified) {
        return;
    }
    const int row = lstFile_->currentRow();
    if (row >= 0) {
        SetItemText(row, ItemText(row) + kModifiedMark);
    }
    record.Modified = true;
}

QString SettingsWindow::ItemText(int row) const {
    return lstFile_->item(row)->text();
}

void SettingsWindow::SetItemText(int row, const QString& text) {
    lstFile_->item(row)->setText(text);
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    controls_->CommitChangedTextBoxes();
    SaveConfiguration();
    event->accept();
    emit Closed();
}

}  // namespace zeto
