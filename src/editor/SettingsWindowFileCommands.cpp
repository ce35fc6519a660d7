// The settings window's file commands: reset, add, delete and save records, save the list.
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "editor/ConfigurationNotSaved.h"
#include "editor/EditedRecord.h"
#include "editor/ListItemText.h"
#include "editor/SettingControls.h"
#include "editor/SettingsWindow.h"
#include "settings/Configuration.h"
#include "settings/Defaults.h"
#include "settings/SettingsFile.h"

namespace zeto {

namespace {

const QString kSettingsFilter = QStringLiteral("ZETO設定ファイル(*.dat)|*.dat");

}  // namespace

void SettingsWindow::ResetList() {
    state_.Settings.assign(1, DisplaySetting{});
    SetDefaults(state_, 0);
    LoadList();
}

// The selection stays where it is.
void SettingsWindow::AddDefaultRecord() {
    state_.Settings.emplace_back();
    SetDefaults(state_, static_cast<int>(state_.Settings.size()) - 1);
    fileList_->addItem(ListItemText(state_.Settings.back()));
}

void SettingsWindow::AddSettingsFile() {
    const QString path = dialogs_.ShowOpen(
        {QStringLiteral("開く"), state_.SettingsFolder, QString(), kSettingsFilter});
    if (path.isEmpty()) {
        return;
    }
    if (IsListed(state_, path)) {
        messages_.Show(QStringLiteral("そのファイルはすでに一覧内に存在します。"),
                       QStringLiteral("重複"), MessageIcon::Information);
        return;
    }
    DisplaySetting record;
    record.FilePath = path;
    const Outcome read = ReadSettingsFile(record);
    ShowReason(messages_, read);
    if (!read.Failed()) {
        state_.Settings.push_back(record);
        fileList_->addItem(FileNameOf(path));
    }
}

// The record that takes the deleted one's place (or the new last one) is selected and shown, so
// no command works on a removed record.
void SettingsWindow::DeleteSelected() {
    const int row = fileList_->currentRow();
    if (row < 0) {
        return;
    }
    if (state_.Settings.size() <= 1) {
        ResetList();
        return;
    }
    {
        const QSignalBlocker blocker(fileList_);
        delete fileList_->takeItem(row);
    }
    state_.Settings.erase(state_.Settings.begin() + row);
    SelectListItem(std::min(row, static_cast<int>(state_.Settings.size()) - 1));
}

// An empty list has no record to save; the list itself still is.
void SettingsWindow::SaveSelected() {
    if (record_->HasRecord()) {
        SaveFile(state_.EditIndex);
    }
    SaveConfiguration();
}

// Each record's save runs the text boxes' checks again, as saving one record does.
void SettingsWindow::SaveAll() {
    for (int i = 0; i < static_cast<int>(state_.Settings.size()); ++i) {
        SaveFile(i);
    }
    SaveConfiguration();
}

void SettingsWindow::ShowScreenSaver() {
    SaveAll();
    screenSaverRequested_ = true;
    close();
}

// Asks for a file name when the record has none; writes it only when it has changes. A failed
// write puts the record back as it was, unsaved and marked, and says why.
void SettingsWindow::SaveFile(int i) {
    controls_->CommitTextBoxes();
    DisplaySetting& record = state_.Settings.at(static_cast<std::size_t>(i));
    const QString previousPath = record.FilePath;
    const QString previousText = ItemText(i);
    if (record.FilePath.isEmpty()) {
        const QString path = dialogs_.ShowSave(
            {QStringLiteral("保存"), state_.SettingsFolder, QString(), kSettingsFilter});
        if (path.isEmpty()) {
            return;
        }
        record.FilePath = path;
        SetItemText(i, FileNameOf(path));
    }
    if (!record.Modified) {
        return;
    }
    record.Modified = false;
    SetItemText(i, FileNameOf(record.FilePath));
    const Outcome written = WriteSettingsFile(record, record.FilePath);
    if (written.Failed()) {
        record.FilePath = previousPath;
        record.Modified = true;
        SetItemText(i, previousText);
        ShowReason(messages_, written);
    }
}

bool SettingsWindow::SaveConfiguration() {
    const Outcome saved = SaveFileList(state_, orderOptions_[1]->isChecked());
    if (saved.Failed()) {
        ShowConfigurationNotSaved(messages_, QStringLiteral("設定ファイルの一覧"), state_,
                                  saved.Reason());
    }
    return saved.Ok();
}

}  // namespace zeto
