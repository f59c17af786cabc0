#include "SidebarStatusRow.h"

#include "UI/DetachedTask.h"
#include "UI/VisualColors.h"
#include "UI/WindowActivationWatch.h"

#include <QEvent>
#include <QGridLayout>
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
    m_title->setObjectName(QStringLiteral("sidebarStatusTitle"));
    m_action->setObjectName(QStringLiteral("sidebarStatusAction"));
    // The callout size: one point under the body text.
    QFont callout = m_row->font();
    callout.setPointSizeF(callout.pointSizeF() - 1);
    m_row->setFont(callout);
    for (QLabel *label : {m_title, m_action})
        label->setTextFormat(Qt::PlainText);
    // The title takes the room the row has; where the action does not fit beside it, the action
    // goes under it, and only a title too long for the row alone is cut with an ellipsis. The
    // action keeps its full text.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_title->installEventFilter(this);
    m_row->installEventFilter(this);
    m_action->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Inside a button a label draws in ButtonText unless told otherwise; this button has no
    // bezel, so its labels sit on the window's background.
    m_title->setForegroundRole(QPalette::WindowText);
    m_action->setForegroundRole(QPalette::WindowText);
    m_dot->setFixedSize(8, 8);
    m_body = new QGridLayout(m_row);
    m_body->setContentsMargins(10, 6, 10, 6);
    m_body->setHorizontalSpacing(8);
    m_body->setVerticalSpacing(2);
    m_body->addWidget(m_dot, 0, 0, Qt::AlignVCenter);
    // The title's stretch is the flexible gap before the action.
    m_body->addWidget(m_title, 0, 1);
    m_body->setColumnStretch(1, 1);
    placeAction(false);
    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_row);

    connect(m_row, &QPushButton::clicked, this, [this] { m_navigator().openSettings(SettingsPane::thisMac); });
    connect(&m_localSetup, &LocalSetupService::problemChanged, this, &SidebarStatusRow::refresh);
    refresh();
    auto *activation = new WindowActivationWatch(this);
    // The window may already be active when the row first appears in it.
    connect(activation, &WindowActivationWatch::windowChanged, this, [this](QWidget *window) {
        if (window->isActiveWindow())
            refreshDaemonStatus();
    });
    connect(activation, &WindowActivationWatch::windowActivated, this, &SidebarStatusRow::refreshDaemonStatus);
}

bool SidebarStatusRow::isShowingProblem() const
{
    return !m_row->isHidden();
}

void SidebarStatusRow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        refreshColors();
    else if (event->type() == QEvent::LanguageChange)
        refresh();
}

bool SidebarStatusRow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_row && event->type() == QEvent::Resize)
        fitTexts();
    else if (watched == m_title && event->type() == QEvent::Resize)
        elideTitle();
    return QWidget::eventFilter(watched, event);
}

void SidebarStatusRow::refreshDaemonStatus()
{
    detachWithAlert(m_localSetup.refreshDaemonIfStale(m_pingInterval), this);
}

void SidebarStatusRow::refresh()
{
    m_row->setToolTip(tr("Open Settings › This Computer"));
    const std::optional<LocalSetupService::Problem> problem = m_localSetup.problem();
    // Without a problem the row takes no room, but stays in place to watch its window.
    m_row->setVisible(problem.has_value());
    m_layout->setContentsMargins(problem ? QMargins(10, 6, 10, 0) : QMargins());
    if (!problem)
        return;
    const Presentation shown = presentation(*problem);
    m_fullTitle = shown.title;
    m_title->setText(shown.title);
    m_action->setText(shown.actionText);
    refreshColors();
    fitTexts();
    if (m_title->testAttribute(Qt::WA_WState_Visible))
        elideTitle();
}

void SidebarStatusRow::fitTexts()
{
    const QMargins margins = m_body->contentsMargins();
    const int room = m_row->width() - margins.left() - margins.right() - m_dot->width() - m_body->horizontalSpacing();
    const int oneLine = m_title->fontMetrics().horizontalAdvance(m_fullTitle) + m_body->horizontalSpacing()
                        + m_action->fontMetrics().horizontalAdvance(m_action->text());
    placeAction(oneLine > room);
}

void SidebarStatusRow::placeAction(bool underTitle)
{
    if (m_actionUnderTitle == underTitle && m_body->indexOf(m_action) >= 0)
        return;
    m_actionUnderTitle = underTitle;
    m_body->removeWidget(m_action);
    if (underTitle)
        m_body->addWidget(m_action, 1, 1, Qt::AlignLeft);
    else
        m_body->addWidget(m_action, 0, 2);
    // A push button sizes itself from its own text, not from the layout inside it.
    m_row->setMinimumHeight(std::max(28, m_body->minimumSize().height()));
}

void SidebarStatusRow::refreshColors()
{
    const std::optional<LocalSetupService::Problem> problem = m_localSetup.problem();
    if (!problem)
        return;
    const Presentation shown = presentation(*problem);
    const bool dark = DualColor::isDarkPalette(palette());
    m_dot->setStyleSheet(QStringLiteral("background: %1; border-radius: 4px;")
                             .arg((dark ? shown.darkDot : shown.lightDot).name()));
    QPalette actionPalette = m_action->palette();
    actionPalette.setColor(QPalette::WindowText, VisualColors::accent().resolved(dark));
    m_action->setPalette(actionPalette);
}

void SidebarStatusRow::elideTitle()
{
    m_title->setText(m_title->fontMetrics().elidedText(m_fullTitle, Qt::ElideRight, m_title->contentsRect().width()));
}

#include "moc_SidebarStatusRow.cpp"
