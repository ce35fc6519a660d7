// The "OK" (and "キャンセル") button row the settings window's dialogs end with.
#pragma once

class QDialog;
class QHBoxLayout;

namespace zeto {

// The default button "OK" (cmdOK) at the right; it accepts `dialog`.
QHBoxLayout* OkButtonRow(QDialog& dialog);

// The same with "キャンセル" (cmdCancel) after "OK"; it rejects `dialog`.
QHBoxLayout* OkCancelButtonRow(QDialog& dialog);

}  // namespace zeto
