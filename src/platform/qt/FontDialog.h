// The font dialog: face, size, bold and italic chosen each on its own, with a sample.
#pragma once

#include <QDialog>

#include "platform/Dialogs.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace zeto {

class FontSample;

class FontDialog : public QDialog {
    Q_OBJECT

public:
    FontDialog(const FontChoice& font, const FontPreview& preview, QWidget* owner = nullptr);

    // The four values as the controls show them.
    FontChoice Chosen() const;

private:
    void ShowSample();

    QComboBox* faces_ = nullptr;
    QSpinBox* size_ = nullptr;
    QCheckBox* bold_ = nullptr;
    QCheckBox* italic_ = nullptr;
    FontSample* sample_ = nullptr;
};

}  // namespace zeto
