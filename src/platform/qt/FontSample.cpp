// The font dialog's sample: the ten digits in the chosen font, on the record's colours.
#include "platform/qt/FontSample.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/gui/ColorConversion.h"
#include "platform/qt/SurfaceFont.h"

namespace zeto {

namespace {

const QString kDigits = QStringLiteral("0123456789");
// Pixels kept free around the digits.
constexpr int kMargin = 6;

}  // namespace

FontSample::FontSample(const FontPreview& colors, QWidget* parent)
    : QWidget(parent), colors_(colors) {
    // At the smallest size, 6-pixel margins leave the digits at most 268 by 68 pixels.
    setMinimumSize(280, 80);
    // paintEvent fills the whole rectangle itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FontSample::SetFont(const FontChoice& font) {
    font_ = font;
    update();
}

QFont FontSample::DrawnFont() const {
    // As the screen saver draws it.
    QFont font = SurfaceFont(font_.FontName, font_.FontSize, font_.FontBold, font_.FontItalic,
                             logicalDpiY());
    // The height cap is the widget height less both margins. For example, an 80-pixel sample
    // allows 68 pixels, and the cap never drops below 1.
    const int tallest = std::max(1, qRound(height() - 2.0 * kMargin));
    font.setPixelSize(std::min(font.pixelSize(), tallest));
    const double digitsWidth = QFontMetricsF(font).horizontalAdvance(kDigits);
    const double room = width() - 2 * kMargin;
    if (digitsWidth > room) {
        // The width is scaled by the same ratio. For example, at pixel size 60 the digits might
        // measure 400 pixels in 268 of room, giving 60 × 268 / 400 = 40.2, which rounds to 40.
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * room / digitsWidth)));
    }
    return font;
}

void FontSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(colors_.Background));
    const QFont font = DrawnFont();
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    double x = (width() - metrics.horizontalAdvance(kDigits)) / 2;
    // The baseline is placed so the font's line height is centred vertically.
    const double baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    for (qsizetype digit = 0; digit < kDigits.size(); ++digit) {
        const QString text = kDigits.mid(digit, 1);
        // Each character of kDigits is at the index of its own value, so DigitColors[i] colours
        // the digit i.
        painter.setPen(ToQColor(colors_.DigitColors[static_cast<std::size_t>(digit)]));
        painter.drawText(QPointF(x, baseline), text);
        x += metrics.horizontalAdvance(text);
    }
}

}  // namespace zeto
