// The settings window: the list of settings files, its menus, the record's controls and preview.
#include "editor/SettingsWindow.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/AboutBox.h"
#include "editor/ConfigurationNotSaved.h"
#include "editor/DocumentWindow.h"
#include "editor/EditCommands.h"
#include "editor/EditedRecord.h"
#include "editor/IdleStartDialog.h"
#include "editor/ListItemText.h"
#include "editor/OptionGroupTabStop.h"
#include "editor/SettingControls.h"
#include "editor/SoundMapDialog.h"
#include "platform/DefaultFace.h"
#include "platform/Surface.h"
#include "settings/Configuration.h"
#include "settings/PreviewChoice.h"
#include "settings/WindowPlace.h"

namespace zeto {

namespace {

// The window's size in twips; it grows only if its controls need more room.
constexpr double kWidthTwips = 5955;
constexpr double kHeightTwips = 7200;
// The window's texts, in points, unless the desktop's are larger.
constexpr double kFontPoints = 9;
// Pixels: at least three items of the list show at once.
constexpr int kListMinimumHeight = 60;
// Pixels between the controls and the preview.
constexpr int kPreviewSpacing = 8;
// Pixels: a narrower preview shows too little, so below it the window scrolls instead.
constexpr int kPreviewMinimumWidth = 160;

QAction* AddAction(QMenu* menu, const QString& text, const char* name,
                   const QKeySequence& shortcut = QKeySequence()) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    return action;
}

// A double-click on the preview, or Enter or Space while it has the focus.
bool AsksForTestRun(const QEvent& event) {
    if (event.type() == QEvent::MouseButtonDblClick) {
        return static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
    }
    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        return !key.isAutoRepeat() && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
                                       key.key() == Qt::Key_Space);
    }
    return false;
}

}  // namespace

SettingsWindow::SettingsWindow(AppState& state, Dialogs& dialogs, MessageBoxes& messages,
                               Shell& shell, RecordPreview& preview, FullScreenRun& testRun,
                               QWidget* parent)
    : QMainWindow(parent),
      state_(state),
      dialogs_(dialogs),
      messages_(messages),
      shell_(shell),
      preview_(preview),
      testRun_(testRun) {
    setObjectName(QStringLiteral("SettingsWindow"));
    setWindowTitle(tr("設定"));
    // No minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The Windows name maps to an installed Japanese face, so the texts never show as boxes; the
    // desktop's size wins when it is larger, for those who need larger texts.
    QFont windowFont(kDefaultFaceName);
    windowFont.setPointSizeF(std::max(kFontPoints, QApplication::font().pointSizeF()));
    setFont(windowFont);

    record_ = new EditedRecord(state_, this);
    controls_ = new SettingControls(*record_, state_.ProgramFolder, dialogs_, messages_);
    auto* controlsColumn = new QWidget;
    auto* column = new QVBoxLayout(controlsColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(BuildListArea());
    column->addWidget(controls_);
    content_ = new QWidget;
    auto* layout = new QHBoxLayout(content_);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(kPreviewSpacing);
    layout->addWidget(controlsColumn);
    setCentralWidget(content_);
    BuildMenus();

    const double pixelsPerTwip = logicalDpiX() / kTwipsPerInch;
    ownSize_ = QSize(qRound(kWidthTwips * pixelsPerTwip), qRound(kHeightTwips * pixelsPerTwip))
                   .expandedTo(sizeHint());
    PlacePreview();
    SetTabOrder();
    MoveToLastPlace();

    connect(record_, &EditedRecord::MarkedModified, this, [this](int index) {
        if (index < fileList_->count()) {
            SetItemText(index, ItemText(index) + ModifiedMark());
        }
    });
    connect(record_, &EditedRecord::Changed, this,
            [this](const DisplaySetting& record) { preview_.Show(record); });
    connect(record_, &EditedRecord::Selected, this, &SettingsWindow::OnRecordSelected);
    LoadList();
}

// The preview's widget stays the preview's own.
SettingsWindow::~SettingsWindow() {
    SetPreviewRunning(false);
    QWidget* miniature = preview_.Widget();
    miniature->removeEventFilter(this);
    miniature->hide();
    miniature->setParent(nullptr);
}

// The preview stands to the right of the controls, at their top. Tab reaches it after the
// controls, so a keyboard can start the test run from it.
void SettingsWindow::PlacePreview() {
    QWidget* miniature = preview_.Widget();
    miniature->setObjectName(QStringLiteral("picPreview"));
    miniature->setAccessibleName(tr("プレビュー"));
    miniature->setAccessibleDescription(tr("編集中の設定を音なしで表示するプレビュー"));
    miniature->setFocusPolicy(Qt::TabFocus);
    miniature->installEventFilter(this);
    miniature->setFixedSize(PreviewSize());
    static_cast<QHBoxLayout*>(content_->layout())->addWidget(miniature, 0, Qt::AlignTop);
    ShowPreview(previewAction_->isChecked());
}

// The screen's shape, 16:9, as tall as the controls; smaller in the same shape where the screen
// has less room beside them.
QSize SettingsWindow::PreviewSize() const {
    const QMargins margins = content_->layout()->contentsMargins();
    const int height =
        ownSize_.height() - menuBar()->sizeHint().height() - margins.top() - margins.bottom();
    const int room = ScreenRoom().width() - ownSize_.width() - kPreviewSpacing;
    const int width = std::max(kPreviewMinimumWidth, std::min(room, height * 16 / 9));
    return QSize(width, width * 9 / 16);
}

void SettingsWindow::ShowPreview(bool shown) {
    QWidget* miniature = preview_.Widget();
    miniature->setVisible(shown);
    FitOnScreen(shown ? ownSize_ + QSize(kPreviewSpacing + miniature->width(), 0) : ownSize_);
    UpdatePreviewRunning();
}

// The choice is kept for the next start; where it cannot be, it still holds until the window
// closes.
void SettingsWindow::OnPreviewToggled(bool shown) {
    ShowPreview(shown);
    const Outcome written = WritePreviewShown(ConfigurationFile(state_), shown);
    if (written.Failed()) {
        ShowConfigurationNotSaved(messages_, tr("プレビューの表示"), state_, written.Reason());
    }
}

// The preview steps only while it can be seen.
void SettingsWindow::UpdatePreviewRunning() {
    SetPreviewRunning(isVisible() && !isMinimized() && !preview_.Widget()->isHidden());
}

void SettingsWindow::SetPreviewRunning(bool running) {
    if (previewRunning_ != running) {
        previewRunning_ = running;
        preview_.SetRunning(running);
    }
}

void SettingsWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    UpdatePreviewRunning();
}

// The window still counts as visible while it is being hidden.
void SettingsWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    SetPreviewRunning(false);
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == preview_.Widget() && AsksForTestRun(*event)) {
        StartTestRun();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The edited record as it is now, unsaved, full screen; the window steps aside until input ends
// the run, and its edits and marks stay as they were.
void SettingsWindow::StartTestRun() {
    if (testRunning_ || !record_->HasRecord()) {
        return;
    }
    // A value typed but not yet confirmed is part of what the user sees as the record.
    controls_->CommitChangedTextBoxes();
    testRunning_ = true;
    hide();
    testRun_.Start(record_->Record(), [this] { OnTestRunEnded(); });
}

void SettingsWindow::OnTestRunEnded() {
    testRunning_ = false;
    show();
    activateWindow();
}

// Where the window was last closed, unless no screen shows enough of it there now.
void SettingsWindow::MoveToLastPlace() {
    const std::optional<QPoint> place = ReadWindowPlace(ConfigurationFile(state_));
    std::vector<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens.push_back(screen->availableGeometry());
    }
    if (place && EnoughOnAScreen(QRect(*place, size()), screens)) {
        move(*place);
    }
}

void SettingsWindow::SaveWindowPlace() {
    const Outcome written = WriteWindowPlace(ConfigurationFile(state_), pos());
    if (written.Failed()) {
        ShowConfigurationNotSaved(messages_, tr("ウィンドウの位置"), state_, written.Reason());
    }
}

void SettingsWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        UpdatePreviewRunning();
    }
}

// Room for the window manager's title bar and frame, which show only once the window does.
QSize SettingsWindow::ScreenRoom() const {
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return screen()->availableGeometry().size() -
           QSize(2 * frame, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * frame);
}

// The window keeps its size where the screen has room; on a smaller screen (or with a larger
// scale or font) it takes what room there is and its contents scroll.
void SettingsWindow::FitOnScreen(QSize wanted) {
    const QSize room = ScreenRoom();
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
        if (scroll_ != nullptr) {
            scroll_->takeWidget();
            setCentralWidget(content_);
            content_->show();
            scroll_ = nullptr;
        }
        setFixedSize(wanted);
        return;
    }
    if (scroll_ == nullptr) {
        scroll_ = new QScrollArea;
        scroll_->setObjectName(QStringLiteral("scrollControls"));
        scroll_->setFrameShape(QFrame::NoFrame);
        scroll_->setWidgetResizable(true);
        scroll_->setWidget(takeCentralWidget());
        setCentralWidget(scroll_);
        scroll_->show();
    }
    // The scroll bar takes its width beside the contents rather than from them.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setFixedSize(QSize(wanted.width() + bar, wanted.height()).boundedTo(room));
}

// Tab follows the layout from the list down through the edited setting's controls, then the
// preview.
void SettingsWindow::SetTabOrder() {
    const QList<QWidget*> order =
        QList<QWidget*>{fileList_, addFileButton_, orderOptions_[0], orderOptions_[1]} +
        controls_->TabOrder() + QList<QWidget*>{preview_.Widget()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

QWidget* SettingsWindow::BuildListArea() {
    fileList_ = new QListWidget;
    fileList_->setObjectName(QStringLiteral("lstFile"));
    // As tall as the button and the order options beside it.
    fileList_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    fileList_->setMinimumHeight(kListMinimumHeight);
    fileList_->setContextMenuPolicy(Qt::CustomContextMenu);
    addFileButton_ = new QPushButton(tr("追加"));
    addFileButton_->setObjectName(QStringLiteral("cmdAddFile"));
    orderOptions_[0] = new QRadioButton(tr("現在表示順に表示"));
    orderOptions_[0]->setObjectName(QStringLiteral("optRandom0"));
    orderOptions_[1] = new QRadioButton(tr("ランダムに表示"));
    orderOptions_[1]->setObjectName(QStringLiteral("optRandom1"));

    auto* area = new QWidget;
    auto* order = new QButtonGroup(area);
    order->addButton(orderOptions_[0]);
    order->addButton(orderOptions_[1]);
    KeepTabStopOnSelectedOption(*order);

    // The order options stand beside the list, under its button.
    auto* side = new QVBoxLayout;
    side->addWidget(addFileButton_);
    side->addStretch();
    side->addWidget(orderOptions_[0]);
    side->addWidget(orderOptions_[1]);

    auto* layout = new QGridLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(2);
    auto* listLabel = new QLabel(tr("表示するファイル一覧"));
    // Screen readers name the list after its label.
    listLabel->setBuddy(fileList_);
    fileList_->setAccessibleName(listLabel->text());
    layout->addWidget(listLabel, 0, 0, 1, 2);
    layout->addWidget(fileList_, 1, 0);
    layout->addLayout(side, 1, 1);
    layout->addWidget(new QLabel(tr("右クリックでポップアップメニューが現れます。")), 2, 0, 1, 2);

    connect(fileList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            // A value typed for the record being left is stored before the next one shows.
            controls_->CommitChangedTextBoxes();
            OnListSelected(row);
        }
    });
    connect(fileList_, &QListWidget::itemDoubleClicked, this, &SettingsWindow::SaveSelected);
    connect(fileList_, &QListWidget::customContextMenuRequested, this,
            &SettingsWindow::ShowListMenu);
    // Shift+F10 is the other key for a pop-up menu: it asks as the Menu key does, at the current
    // item.
    connect(
        new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), fileList_, nullptr, nullptr,
                      Qt::WidgetShortcut),
        &QShortcut::activated, this, [this] {
            const QPoint at = fileList_->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, fileList_->mapToGlobal(at));
            QCoreApplication::sendEvent(fileList_, &menuKey);
        });
    connect(addFileButton_, &QPushButton::clicked, this, &SettingsWindow::AddSettingsFile);
    return area;
}

void SettingsWindow::ShowListMenu(const QPoint& position) {
    listMenu_->popup(fileList_->viewport()->mapToGlobal(position));
}

void SettingsWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("ファイル(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(AddAction(file, tr("一覧を初期化(&N)"), "mnuNew", QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &SettingsWindow::ResetList);
    file->addSeparator();
    connect(AddAction(file, tr("初期設定ファイルを追加(&F)"), "mnuAddDefault"), &QAction::triggered,
            this, &SettingsWindow::AddDefaultRecord);
    connect(AddAction(file, tr("設定ファイルを追加(&O)..."), "mnuOpen",
                      QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &SettingsWindow::AddSettingsFile);
    connect(AddAction(file, tr("選択ファイルを削除(&D)"), "mnuDelete"), &QAction::triggered, this,
            &SettingsWindow::DeleteSelected);
    file->addSeparator();
    connect(AddAction(file, tr("選択ファイルを保存(&S)"), "mnuSave",
                      QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &SettingsWindow::SaveSelected);
    connect(AddAction(file, tr("すべて保存(&A)"), "mnuSaveAll", QKeySequence(Qt::CTRL | Qt::Key_A)),
            &QAction::triggered, this, &SettingsWindow::SaveAll);
    file->addSeparator();
    connect(AddAction(file, tr("スクリーンセーバーの表示(&D)"), "mnuShow",
                      QKeySequence(Qt::CTRL | Qt::Key_D)),
            &QAction::triggered, this, &SettingsWindow::ShowScreenSaver);
    file->addSeparator();
    connect(AddAction(file, tr("ZETOの終了(&X)"), "mnuExit"), &QAction::triggered, this,
            &QWidget::close);

    BuildEditMenu();
    QAction* soundMap = menuBar()->addAction(tr("その他の設定(&S)"));
    soundMap->setObjectName(QStringLiteral("mnuSetting"));
    connect(soundMap, &QAction::triggered, this, [this] {
        SoundMapDialog dialog(state_, messages_, this);
        // The rows written are part of what the edited record's run reads.
        if (dialog.exec() == QDialog::Accepted) {
            record_->AnnounceOutsideChange();
        }
    });
    QAction* idleStart = menuBar()->addAction(tr("自動起動の設定(&I)..."));
    idleStart->setObjectName(QStringLiteral("mnuIdleStart"));
    connect(idleStart, &QAction::triggered, this, &SettingsWindow::OpenIdleStartDialog);
    BuildHelpMenu();

    // The list's pop-up menu; it never shows in the menu bar.
    listMenu_ = new QMenu(tr("リストボックス(&L)"), this);
    listMenu_->setObjectName(QStringLiteral("mnuListBox"));
    connect(AddAction(listMenu_, tr("ファイルを追加(&A)"), "mnuListAdd"), &QAction::triggered, this,
            &SettingsWindow::AddSettingsFile);
    connect(AddAction(listMenu_, tr("ファイルを保存(&S)"), "mnuListSave"), &QAction::triggered,
            this, &SettingsWindow::SaveSelected);
    connect(AddAction(listMenu_, tr("ファイルを削除(&D)"), "mnuListDelete"), &QAction::triggered,
            this, &SettingsWindow::DeleteSelected);
}

// Acts on whichever control has the focus when the command runs.
void SettingsWindow::BuildEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("編集(&E)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    QAction* cut =
        AddAction(edit, tr("切り取り(&T)"), "mnuCut", QKeySequence(Qt::CTRL | Qt::Key_X));
    QAction* copy =
        AddAction(edit, tr("コピー(&C)"), "mnuCopy", QKeySequence(Qt::CTRL | Qt::Key_C));
    QAction* paste =
        AddAction(edit, tr("貼り付け(&P)"), "mnuPaste", QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(cut, &QAction::triggered, this, [] { CutText(QApplication::focusWidget()); });
    connect(copy, &QAction::triggered, this, [] { CopyText(QApplication::focusWidget()); });
    connect(paste, &QAction::triggered, this, [] { PasteText(QApplication::focusWidget()); });
    new ShortcutsBeforeTextBoxes(this, {cut, copy, paste});

    edit->addSeparator();
    previewAction_ = AddAction(edit, tr("プレビューを表示(&V)"), "mnuPreview");
    previewAction_->setCheckable(true);
    previewAction_->setChecked(ReadPreviewShown(ConfigurationFile(state_)));
    connect(previewAction_, &QAction::toggled, this, &SettingsWindow::OnPreviewToggled);
}

void SettingsWindow::BuildHelpMenu() {
    QMenu* help = menuBar()->addMenu(tr("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    // The documents are written in the interface's language: the translation names its own.
    connect(AddAction(help, tr("readme.txt(&R)..."), "mnuReadme"), &QAction::triggered, this,
            [this] { OpenHelpDocument(tr("readme.txt", "path in the program folder")); });
    connect(AddAction(help, tr("help.htm(&H)..."), "mnuHelpDocument"), &QAction::triggered, this,
            [this] { OpenHelpDocument(tr("help.htm", "path in the program folder")); });
    connect(AddAction(help, tr("バージョン情報(&V)..."), "mnuAbout"), &QAction::triggered, this,
            [this] {
                AboutBox about(this);
                about.exec();
            });
}

void SettingsWindow::OpenIdleStartDialog() {
    IdleStartDialog dialog(state_, ThisProgramsIdleWatcherPaths(), shell_, messages_, this);
    dialog.exec();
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
        const QSignalBlocker blocker(fileList_);
        fileList_->clear();
        for (const DisplaySetting& record : state_.Settings) {
            fileList_->addItem(ListItemText(record));
        }
    }
    orderOptions_[state_.RandomOrder ? 1 : 0]->setChecked(true);
    SelectListItem(0);
    state_.EditIndex = 0;
}

// Selects a list item from code and runs the selection handler, as a click would.
void SettingsWindow::SelectListItem(int row) {
    {
        const QSignalBlocker blocker(fileList_);
        fileList_->setCurrentRow(row);
    }
    OnListSelected(row);
}

void SettingsWindow::OnListSelected(int row) {
    record_->Select(row);
    if (record_->HasRecord()) {
        controls_->ShowRecord();
    }
}

// With no record there is nothing for the controls to change.
void SettingsWindow::OnRecordSelected(int index) {
    controls_->setEnabled(index >= 0);
    if (index >= 0) {
        preview_.Show(record_->Record());
    } else {
        preview_.ShowNothing();
    }
}

QString SettingsWindow::ItemText(int row) const {
    return fileList_->item(row)->text();
}

void SettingsWindow::SetItemText(int row, const QString& text) {
    fileList_->item(row)->setText(text);
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    controls_->CommitChangedTextBoxes();
    // The place goes with the list, and only when the list could be written: one message is
    // enough for one file.
    if (SaveConfiguration()) {
        SaveWindowPlace();
    }
    event->accept();
    emit Closed();
}

}  // namespace zeto
