// The "OK" button row the settings window's dialogs end with.
#pragma once

class QDialog;
class QHBoxLayout;

namespace zeto {

// The default button "OK" (cmdOK) at the right; it accepts `dialog`.
QHBoxLayout* OkButtonRow(QDialog& dialog);

}  // namespace zeto
