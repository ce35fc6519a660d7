// The record the settings window edits, which announces each change once it is stored.
#pragma once

#include <QObject>
#include <functional>

#include "settings/AppState.h"

namespace zeto {

// Controls and dialogs change Settings[EditIndex] only through here. Typing in a text box marks
// the record modified; the typed value is a change to the record only once it is checked and
// stored.
class EditedRecord : public QObject {
    Q_OBJECT

public:
    // Held while the controls are loaded with the record's values: what they report back then is
    // the record's own, so nothing is stored, marked or announced.
    class Loading {
    public:
        explicit Loading(EditedRecord& record) : record_(record) { ++record_.loading_; }
        ~Loading() { --record_.loading_; }
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;

    private:
        EditedRecord& record_;
    };

    explicit EditedRecord(AppState& state, QObject* parent = nullptr);

    // Edits record `index`, or none when the list has no such record.
    void Select(int index);
    bool HasRecord() const;
    // The edited record; only while HasRecord().
    const DisplaySetting& Record() const;

    // Applies `change` to the record and marks it modified, also when it stored the values the
    // record already held (a cancelled colour dialog); Changed follows only when a value differs.
    void Change(const std::function<void(DisplaySetting&)>& change);
    // Stores a text box's checked value: typing it marked the record already, and a check that
    // stores the value the record holds marks nothing. Changed follows when the value differs.
    void Store(const std::function<void(DisplaySetting&)>& store);
    // A text typed but not yet stored: the record is marked modified and nothing is announced.
    void MarkModified();
    // Something the record's run reads besides the record changed (the sound map): announced as
    // a change, while the record itself stays as it is.
    void AnnounceOutsideChange();

signals:
    // The record at `index` in the list gained unsaved changes.
    void MarkedModified(int index);
    // A value was stored; `record` holds it. Receivers copy what they keep.
    void Changed(const DisplaySetting& record);
    // Another record is now edited; -1 when none is.
    void Selected(int index);

private:
    // A record to change: one is edited and no Loading is held.
    bool Editable() const;
    DisplaySetting& Edited();
    // True when a value differs after `change`.
    bool Apply(const std::function<void(DisplaySetting&)>& change);

    AppState& state_;
    int loading_ = 0;
};

}  // namespace zeto
