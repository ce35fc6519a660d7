// The yardstick for start-up: a full-screen window showing one white glyph on black, in the
// screen saver's default face and size, and nothing else.
#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>

class GlyphWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(400);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("0"));
    }
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    GlyphWindow window;
    // Without a window manager a full-screen window keeps its default size unless given one.
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    return QApplication::exec();
}
