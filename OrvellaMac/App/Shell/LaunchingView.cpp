#include "LaunchingView.h"

#include "UI/BusyIndicator.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// The backdrop's colours: the link accent (drawn at 35 % opacity) and the two background tones,
// light or dark with the appearance, so the welcome screen's text reads on them in both.
constexpr AdaptiveColor linkAccent{0x3B82F6, 1, 0x3B82F6, 1};
constexpr AdaptiveColor backgroundTop{0x161B26, 1, 0xF4F6FA, 1};
constexpr AdaptiveColor backgroundBottom{0x0B0E14, 1, 0xE2E7EF, 1};
// Few enough rows that Qt fills them on the calling thread.
constexpr int gradientBandHeight = 64;

// The accent at 35 % over the window's background: the blend done once here instead of for every
// pixel, which also leaves the backdrop opaque. A gradient's colours mix linearly, so blending its
// stops gives what blending each pixel would.
QColor accentOverWindow(const QPalette &palette)
{
    constexpr double opacity = 0.35;
    const QColor accent = Palette::color(linkAccent, palette);
    const QColor window = palette.color(QPalette::Window);
    const auto mix = [](double over, double under) { return over * opacity + under * (1 - opacity); };
    return QColor::fromRgbF(float(mix(accent.redF(), window.redF())), float(mix(accent.greenF(), window.greenF())),
                            float(mix(accent.blueF(), window.blueF())));
}

} // namespace

OnboardingBackdrop::OnboardingBackdrop(QWidget *content, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("onboardingBackdrop"));
    // It paints every pixel itself, so nothing beneath it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto *layout = Layouts::column(this, -1, QMargins(32, 32, 32, 32));
    layout->addWidget(content);
}

void OnboardingBackdrop::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    gradient.setColorAt(0.0, accentOverWindow(palette()));
    gradient.setColorAt(0.5, Palette::color(backgroundTop, palette()));
    gradient.setColorAt(1.0, Palette::color(backgroundBottom, palette()));
    // In bands: Qt spreads a tall gradient fill over its GUI thread pool, and starting those
    // threads cost the first frame several times what the fill itself takes on this thread.
    const QRect area = event->rect();
    for (int top = area.top(); top <= area.bottom(); top += gradientBandHeight) {
        const int height = std::min(gradientBandHeight, area.bottom() + 1 - top);
        painter.fillRect(QRect(area.left(), top, area.width(), height), gradient);
    }
}

void OnboardingBackdrop::mousePressEvent(QMouseEvent *event)
{
    // The first click into an inactive window starts the move as well.
    if (event->button() == Qt::LeftButton) {
        if (QWindow *handle = window()->windowHandle()) {
            handle->startSystemMove();
            event->accept();
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

LaunchingView::LaunchingView(QWidget *parent) : QWidget(parent), m_progress(new BusyIndicator(24, this))
{
    setObjectName(QStringLiteral("launchingView"));
    m_progress->setObjectName(QStringLiteral("launchingProgress"));
    m_progress->setVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_progress, 0, Qt::AlignCenter);

    m_reveal.setSingleShot(true);
    m_reveal.setTimerType(Qt::PreciseTimer);
    connect(&m_reveal, &QTimer::timeout, this, [this] { m_progress->setVisible(true); });
    m_reveal.start(revealDelayMs);
}

bool LaunchingView::showsProgress() const
{
    return !m_progress->isHidden();
}

#include "moc_LaunchingView.cpp"
