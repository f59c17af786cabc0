#include "SidebarStatusRow.h"

#include "UI/DetachedTask.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <QCoroCore>

SidebarStatusRow::Presentation SidebarStatusRow::presentation(LocalSetupService::Problem problem)
{
    switch (problem) {
    case LocalSetupService::Problem::setupSkipped:
        return {QColor(0xB4, 0x53, 0x09), QColor(0xFB, 0xBF, 0x24), tr("Setup skipped"), tr("Finish Setup…")};
    case LocalSetupService::Problem::daemonNotRunning:
        return {QColor(0xDC, 0x26, 0x26), QColor(0xF8, 0x71, 0x71), tr("Daemon not running"), tr("Fix…")};
    }
    return {};
}

SidebarStatusRow::SidebarStatusRow(LocalSetupService &localSetup, std::function<MacNavigator()> navigator,
                                   double pingInterval, QWidget *parent)
    : QWidget(parent)
    , m_localSetup(localSetup)
    , m_navigator(std::move(navigator))
    , m_pingInterval(pingInterval)
    , m_row(new QPushButton(this))
    , m_dot(new QLabel)
    , m_title(new QLabel)
    , m_action(new QLabel)
{
    setObjectName(QStringLiteral("sidebarStatusRow"));
    m_row->setObjectName(QStringLiteral("sidebarStatusButton"));
    m_row->setFlat(true);
    m_row->setToolTip(tr("Open Settings › This Mac"));
    m_title->setObjectName(QStringLiteral("sidebarStatusTitle"));
    m_action->setObjectName(QStringLiteral("sidebarStatusAction"));
    m_action->setForegroundRole(QPalette::Link);
    m_dot->setFixedSize(8, 8);
    auto *body = new QHBoxLayout(m_row);
    body->setContentsMargins(10, 6, 10, 6);
    body->setSpacing(8);
    body->addWidget(m_dot);
    body->addWidget(m_title);
    body->addStretch(1);
    body->addWidget(m_action);
    m_row->setMinimumHeight(28);
    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_row);

    connect(m_row, &QPushButton::clicked, this, [this] { m_navigator().openSettings(SettingsPane::thisMac); });
    connect(&m_localSetup, &LocalSetupService::problemChanged, this, &SidebarStatusRow::refresh);
    refresh();
}

bool SidebarStatusRow::isShowingProblem() const
{
    return !m_row->isHidden();
}

void SidebarStatusRow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (window() == m_watchedWindow)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = window();
    m_watchedWindow->installEventFilter(this);
    // The window may already be active when the row first appears.
    if (m_watchedWindow->isActiveWindow())
        refreshDaemonStatus();
}

bool SidebarStatusRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::WindowActivate)
        refreshDaemonStatus();
    return QWidget::eventFilter(watched, event);
}

void SidebarStatusRow::refreshDaemonStatus()
{
    detachWithAlert(m_localSetup.refreshDaemonIfStale(m_pingInterval), this);
}

void SidebarStatusRow::refresh()
{
    const std::optional<LocalSetupService::Problem> problem = m_localSetup.problem();
    // Without a problem the row takes no room, but stays in place to watch its window.
    m_row->setVisible(problem.has_value());
    m_layout->setContentsMargins(problem ? QMargins(10, 6, 10, 0) : QMargins());
    if (!problem)
        return;
    const Presentation shown = presentation(*problem);
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    m_dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;")
                             .arg((dark ? shown.darkDot : shown.lightDot).name()));
    m_title->setText(shown.title);
    m_action->setText(shown.actionText);
}
