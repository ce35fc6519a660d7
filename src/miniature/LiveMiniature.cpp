// The settings window's picture of the edited record running.
#include "miniature/LiveMiniature.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/gui/ColorConversion.h"
#include "platform/qt/SaverWindow.h"
#include "settings/Configuration.h"

namespace zeto {

namespace {

constexpr double kStartDotsPerInch = 96;

QRectF Scaled(const QRectF& rect, double factor) {
    return QRectF(rect.x() * factor, rect.y() * factor, rect.width() * factor,
                  rect.height() * factor);
}

}  // namespace

LiveMiniature::LiveMiniature(const AppState& state, Sound& lengths, RandomSource::Clock clock,
                             QWidget* parent)
    : QWidget(parent),
      source_(state),
      clock_(std::move(clock)),
      // Never heard: each sound is waited out for as long as it lasts.
      silent_(lengths, [] { return false; }),
      surface_(QSize(1, 1), kStartDotsPerInch),
      timer_(*this, [this] {
          ++steps_;
          return cycles_->Step();
      }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("プレビュー"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    sinceRepaint_.start();
}

LiveMiniature::~LiveMiniature() = default;

QSize LiveMiniature::sizeHint() const {
    return QSize(320, 180);
}

void LiveMiniature::Show(const DisplaySetting& record) {
    state_.ProgramFolder = source_.ProgramFolder;
    state_.SettingsFolder = source_.SettingsFolder;
    state_.RandomOrder = false;
    state_.Settings = {record};
    // The sound-map dialog changes it too; read here, not at every resize.
    soundMap_ = ReadSoundMap(ConfigurationFile(state_));
    hasRecord_ = true;
    Restart();
}

void LiveMiniature::ShowNothing() {
    hasRecord_ = false;
    state_.Settings.clear();
    Restart();
}

void LiveMiniature::SetRunning(bool running) {
    running_ = running;
    StartOrStop();
}

void LiveMiniature::StartOrStop() {
    if (running_ && cycles_) {
        if (!timer_.Running()) {
            timer_.Start();
        }
    } else if (timer_.Running()) {
        timer_.Stop();
    }
}

void LiveMiniature::Restart() {
    timer_.Stop();
    cycles_.reset();
    run_.reset();
    const QScreen* screen = this->screen();
    const SurfaceFit fit = FitSurface(size().expandedTo(QSize(1, 1)), screen->geometry().size(),
                                      screen->logicalDotsPerInch(), devicePixelRatioF());
    area_ = fit.Area;
    surface_.Resize(fit.DevicePixels, fit.DotsPerInch);
    widgetPixelsPerImagePixel_ =
        static_cast<double>(area_.width()) / std::max(1, fit.DevicePixels.width());
    refreshMilliseconds_ =
        screen->refreshRate() > 0
            ? std::max(1, static_cast<int>(std::lround(1000 / screen->refreshRate())))
            : 16;
    if (hasRecord_) {
        host_ = std::make_unique<PreviewHost>(clock_);
        run_ = std::make_unique<SaverRun>(SaverRun{state_, surface_, *host_, silent_, {}});
        run_->Run.SoundMap = soundMap_;
        cycles_ = std::make_unique<CycleSteps>(*run_);
    }
    update();
    StartOrStop();
}

void LiveMiniature::RepaintIfDue() {
    if (MillisecondsUntilRepaint() != 0) {
        return;
    }
    const QRect dirty = surface_.TakeDirtyArea();
    if (dirty == surface_.Image().rect()) {
        // A new background colour reaches the bars around the picture too.
        update();
    } else {
        update(
            Scaled(dirty, widgetPixelsPerImagePixel_).toAlignedRect().translated(area_.topLeft()));
    }
    sinceRepaint_.restart();
}

int LiveMiniature::MillisecondsUntilRepaint() const {
    if (surface_.DirtyArea().isEmpty()) {
        return -1;
    }
    return static_cast<int>(std::max<qint64>(0, refreshMilliseconds_ - sinceRepaint_.elapsed()));
}

void LiveMiniature::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!hasRecord_) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect target = event->rect() & area_;
    painter.drawImage(
        QRectF(target), surface_.Image(),
        Scaled(QRectF(target.translated(-area_.topLeft())), 1 / widgetPixelsPerImagePixel_));
    const QRegion around = QRegion(event->rect()) - QRegion(area_);
    for (const QRect& bar : around) {
        painter.fillRect(bar, ToQColor(surface_.BackColor()));
    }
}

void LiveMiniature::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Restart();
}

}  // namespace zeto
