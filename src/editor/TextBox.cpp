// A one-line text box whose check runs when the focus moves on within its window.
#include "editor/TextBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>

namespace zeto {

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { changed_ = !showingChecked_; });
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
}

// The base class gives the focus away as it goes, after this part of the box is gone.
TextBox::~TextBox() {
    disconnect(focusWatch_);
}

void TextBox::ShowChecked(const QString& text) {
    showingChecked_ = true;
    setText(text);
    showingChecked_ = false;
    changed_ = false;
}

void TextBox::Check() {
    changed_ = false;
    owed_ = false;
    emit CheckDue();
}

void TextBox::CheckIfChanged() {
    if (changed_) {
        Check();
    }
}

bool TextBox::event(QEvent* event) {
    // Ctrl+A is the window's "save all"; a text box would take it for select-all.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll)) {
        event->ignore();
        return false;
    }
    return QLineEdit::event(event);
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    switch (event->reason()) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            Check();
            break;
        default:
            owed_ = true;
            break;
    }
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    owed_ = false;
}

// The box lost the focus to a menu, a dialog or another program with a changed text: the check
// runs once the focus reaches another control of the window. The menu bar holds the focus only
// while the user walks its menus (Alt) and does not count.
void TextBox::OnFocusChanged(QWidget* now) {
    if (owed_ && changed_ && now != nullptr && now != this && now->window() == window() &&
        qobject_cast<QMenuBar*>(now) == nullptr) {
        Check();
    }
}

}  // namespace zeto
