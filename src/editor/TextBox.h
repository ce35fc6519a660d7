// A one-line text box whose check runs when the focus moves on within its window.
#pragma once

#include <QLineEdit>

namespace zeto {

class TextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit TextBox(const QString& text = QString(), QWidget* parent = nullptr);
    ~TextBox() override;

    // Replaces the text with one that owes no check: a stored value, or the check's own answer.
    void ShowChecked(const QString& text);
    // Runs the check now.
    void Check();
    // Runs the check when the text changed since the check last ran.
    void CheckIfChanged();

signals:
    // Run the check. Sent when the focus moves to another control of the window, and by Check.
    // A message box, a dialog, a menu or another program taking the focus does not count, so a
    // failing check that shows a message does not run again; a text changed before one of those
    // took the focus is checked once the focus reaches another control of the window.
    void CheckDue();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnFocusChanged(QWidget* now);

    // The text changed since the check last ran.
    bool changed_ = false;
    // The focus left without running the check.
    bool owed_ = false;
    bool showingChecked_ = false;
    QMetaObject::Connection focusWatch_;
};

}  // namespace zeto
