// AboutBox: the program's name, version, what it does and where to report problems.
#pragma once

#include <QDialog>

namespace zeto {

class AboutBox : public QDialog {
    Q_OBJECT

public:
    // Shows the application's window icon as the program icon.
    explicit AboutBox(QWidget* parent = nullptr);
};

}  // namespace zeto
