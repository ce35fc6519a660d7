// A help document shown in a window of the program, for desktops that cannot open it.
#pragma once

#include <QString>

#include "platform/MessageBoxes.h"

class QWidget;

namespace zeto {

// Shows the document at `path` in a window owned by `owner`: an HTML document in a browser that
// follows its links, any other as read-only text. A document that cannot be read is reported.
void ShowDocumentWindow(const QString& path, MessageBoxes& messages, QWidget* owner);

}  // namespace zeto
