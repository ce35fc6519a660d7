// The record the settings window edits, which announces each change once it is stored.
#include "editor/EditedRecord.h"

namespace zeto {

EditedRecord::EditedRecord(AppState& state, QObject* parent) : QObject(parent), state_(state) {}

void EditedRecord::Select(int index) {
    state_.EditIndex = index;
    emit Selected(HasRecord() ? index : -1);
}

bool EditedRecord::HasRecord() const {
    return state_.EditIndex >= 0 &&
           static_cast<std::size_t>(state_.EditIndex) < state_.Settings.size();
}

bool EditedRecord::Editable() const {
    return HasRecord() && loading_ == 0;
}

const DisplaySetting& EditedRecord::Record() const {
    return state_.Settings.at(static_cast<std::size_t>(state_.EditIndex));
}

DisplaySetting& EditedRecord::Edited() {
    return state_.Settings.at(static_cast<std::size_t>(state_.EditIndex));
}

void EditedRecord::Change(const std::function<void(DisplaySetting&)>& change) {
    if (!Editable()) {
        return;
    }
    const bool changed = Apply(change);
    MarkModified();
    if (changed) {
        emit Changed(Record());
    }
}

void EditedRecord::Store(const std::function<void(DisplaySetting&)>& store) {
    if (Editable() && Apply(store)) {
        emit Changed(Record());
    }
}

// Compared before the mark is set, so only the stored values count.
bool EditedRecord::Apply(const std::function<void(DisplaySetting&)>& change) {
    const DisplaySetting before = Edited();
    change(Edited());
    return Edited() != before;
}

void EditedRecord::MarkModified() {
    if (!Editable() || Edited().Modified) {
        return;
    }
    Edited().Modified = true;
    emit MarkedModified(state_.EditIndex);
}

void EditedRecord::AnnounceOutsideChange() {
    if (HasRecord()) {
        emit Changed(Record());
    }
}

}  // namespace zeto
