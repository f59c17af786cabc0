#include "LaunchingView.h"

#include "Services/AuthService.h"
#include "UI/BusyIndicator.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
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

class QtLaunchingTimer : public LaunchingTimer
{
public:
    QtLaunchingTimer()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
    }
    void start(std::chrono::milliseconds interval, std::function<void()> fire) override
    {
        // One wait at a time: the next start replaces the connection with the timer.
        QObject::disconnect(&m_timer, &QTimer::timeout, nullptr, nullptr);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(fire));
        m_timer.start(interval);
    }

private:
    QTimer m_timer;
};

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

LaunchingView::LaunchingView(AuthService *auth, std::unique_ptr<LaunchingTimer> timer, QWidget *parent)
    : QWidget(parent)
    , m_auth(auth)
    , m_timer(timer ? std::move(timer) : std::make_unique<QtLaunchingTimer>())
    , m_progress(new BusyIndicator(24, this))
    , m_keyringWait(new QLabel(this))
    , m_continueSignedOut(new QPushButton(this))
{
    setObjectName(QStringLiteral("launchingView"));
    m_progress->setObjectName(QStringLiteral("launchingProgress"));
    m_progress->setVisible(false);
    m_keyringWait->setObjectName(QStringLiteral("launchingKeyringWait"));
    m_keyringWait->setAlignment(Qt::AlignCenter);
    m_keyringWait->setWordWrap(true);
    m_keyringWait->setVisible(false);
    m_continueSignedOut->setObjectName(QStringLiteral("launchingContinueSignedOut"));
    m_continueSignedOut->setVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(m_progress, 0, Qt::AlignCenter);
    // Across the view's width, centred by its own alignment: a wrapping label placed with an
    // alignment is laid out at its size hint's width, narrower than the width its height was
    // asked for, and its wrapped lines were cut.
    layout->addWidget(m_keyringWait);
    layout->addWidget(m_continueSignedOut, 0, Qt::AlignCenter);
    layout->addStretch();
    retranslate();

    if (m_auth) {
        connect(m_auth, &AuthService::hasRestoredChanged, this, &LaunchingView::updateKeyringWait);
        connect(m_continueSignedOut, &QPushButton::clicked, m_auth, &AuthService::continueSignedOut);
    }
    m_timer->start(std::chrono::milliseconds(revealDelayMs), [this] { reveal(); });
}

LaunchingView::~LaunchingView() = default;

bool LaunchingView::showsProgress() const
{
    return !m_progress->isHidden();
}

void LaunchingView::reveal()
{
    m_revealed = true;
    m_progress->setVisible(true);
    updateKeyringWait();
    if (m_auth && !m_auth->hasRestored())
        m_timer->start(keyringWaitBound - std::chrono::milliseconds(revealDelayMs), [this] { offerToContinue(); });
}

void LaunchingView::offerToContinue()
{
    m_offersToContinue = true;
    retranslate();
    updateKeyringWait();
}

void LaunchingView::updateKeyringWait()
{
    // Once the keychain has answered, what may still hold the start is not the keyring.
    const bool waiting = m_revealed && m_auth && !m_auth->hasRestored();
    m_keyringWait->setVisible(waiting);
    m_continueSignedOut->setVisible(waiting && m_offersToContinue);
}

void LaunchingView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void LaunchingView::retranslate()
{
    m_keyringWait->setText(m_offersToContinue
                               ? tr("The keyring has not answered. It may be asking for your password in another window.")
                               : tr("Waiting for the keyring…"));
    m_continueSignedOut->setText(tr("Continue Signed Out"));
}

#include "moc_LaunchingView.cpp"
