// The font dialog's sample: the ten digits in the chosen font, on the record's colours.
#pragma once

#include <QFont>
#include <QWidget>

#include "platform/Dialogs.h"

namespace zeto {

class FontSample : public QWidget {
public:
    explicit FontSample(const FontPreview& colors, QWidget* parent = nullptr);

    // Shows `font`; a size too large for the sample is drawn smaller, so the face and its style
    // still show.
    void SetFont(const FontChoice& font);
    // The font the digits are drawn in, at the size they fit.
    QFont DrawnFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FontPreview colors_;
    FontChoice font_;
};

}  // namespace zeto
