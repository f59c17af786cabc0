#include "LaunchingView.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The backdrop's colours: the link accent (drawn at 35 % opacity) and the two background tones.
const QColor linkAccent(0x3B, 0x82, 0xF6);
const QColor backgroundTop(0x16, 0x1B, 0x26);
const QColor backgroundBottom(0x0B, 0x0E, 0x14);

} // namespace

OnboardingBackdrop::OnboardingBackdrop(QWidget *content, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("onboardingBackdrop"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->addWidget(content);
}

void OnboardingBackdrop::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
    QColor accent = linkAccent;
    accent.setAlphaF(0.35f);
    gradient.setColorAt(0.0, accent);
    gradient.setColorAt(0.5, backgroundTop);
    gradient.setColorAt(1.0, backgroundBottom);
    painter.fillRect(rect(), gradient);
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

LaunchingView::LaunchingView(QWidget *parent) : QWidget(parent), m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("launchingView"));
    m_progress->setObjectName(QStringLiteral("launchingProgress"));
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(96);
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
