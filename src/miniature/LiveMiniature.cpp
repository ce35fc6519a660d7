// The settings window's picture of the edited record running.
#include "miniature/LiveMiniature.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "platform/qt/SaverWindow.h"
#include "settings/Configuration.h"

namespace zeto {

LiveMiniature::LiveMiniature(const AppState& state, Sound& lengths, RandomSource::Clock clock,
                             QWidget* parent)
    : QWidget(parent),
      source_(state),
      clock_(std::move(clock)),
      // Never heard: each sound is waited out for as long as it lasts.
      silent_(lengths, [] { return false; }),
      surface_(QSize(1, 1), kStartDotsPerInch),
      shown_(surface_, *screen()),
      timer_(*this, [this] {
          ++steps_;
          return cycles_->Step();
      }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("プレビュー"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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
    shown_.Fit(FitSurface(size().expandedTo(QSize(1, 1)), screen->geometry().size(),
                          screen->logicalDotsPerInch(), devicePixelRatioF()));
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
    if (const std::optional<QRect> due = shown_.TakeRepaint(rect())) {
        update(*due);
    }
}

int LiveMiniature::MillisecondsUntilRepaint() const {
    return shown_.MillisecondsUntilRepaint();
}

void LiveMiniature::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!hasRecord_) {
        painter.fillRect(event->rect(), palette().window());
        return;
    }
    shown_.Paint(painter, event->rect(), true);
    // Where Tab has brought the keyboard, which starts the test run.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void LiveMiniature::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Restart();
}

}  // namespace zeto
