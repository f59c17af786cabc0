/*
 * The navigator widget keeps the shown period and reports each change through periodChanged.
 * update() runs after every change of period, clock or locale. It refreshes the tooltips, the
 * forward button's state and the title, fixes the title button's width and republishes the
 * actions. The menu is rebuilt from the clock each time it opens. While shown, the same previous
 * and next steps go to FocusedValues for the View menu, and they are withdrawn on hide.
 */
#include "PeriodNavigator.h"

#include "FocusedValues.h"
#include "Layouts.h"
#include "MenuToolButton.h"
#include "SymbolIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

// A negative recentCount becomes 0, which leaves the menu with only its "This" item.
PeriodNavigator::PeriodNavigator(ReportPeriod period, int recentCount, QWidget *parent)
    : QWidget(parent)
    , m_period(period)
    , m_recentCount(std::max(0, recentCount))
    , m_clock([] { return QDateTime::currentDateTime(); })
    , m_zone(QTimeZone::systemTimeZone())
{
    setObjectName(QStringLiteral("periodNavigator"));
    auto *row = Layouts::row(this, 0);
    m_back = new QToolButton(this);
    m_back->setObjectName(QStringLiteral("previousPeriodButton"));
    m_back->setIcon(SymbolIcon::icon(QStringLiteral("chevron.left")));
    m_periodButton = new MenuToolButton(this);
    m_periodButton->setObjectName(QStringLiteral("periodMenuButton"));
    m_menu = new QMenu(m_periodButton);
    m_periodButton->setMenu(m_menu);
    m_forward = new QToolButton(this);
    m_forward->setObjectName(QStringLiteral("nextPeriodButton"));
    m_forward->setIcon(SymbolIcon::icon(QStringLiteral("chevron.right")));
    row->addWidget(m_back);
    row->addWidget(m_periodButton);
    row->addWidget(m_forward);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    connect(m_back, &QToolButton::clicked, this, &PeriodNavigator::previous);
    connect(m_forward, &QToolButton::clicked, this, &PeriodNavigator::next);
    // Building on aboutToShow makes the list and the "This" target follow the clock at the moment
    // the menu opens.
    connect(m_menu, &QMenu::aboutToShow, this, &PeriodNavigator::rebuildMenu);
    // retranslateUi() ends in update(), so this also sets the tooltips, forward state, title and
    // width for the first time.
    retranslateUi();
}

void PeriodNavigator::retranslateUi()
{
    m_back->setText(tr("Previous"));
    m_forward->setText(tr("Next"));
    update();
}

void PeriodNavigator::setPeriod(const ReportPeriod &period)
{
    // Setting the same period does nothing: no signal and no republishing.
    if (period == m_period)
        return;
    m_period = period;
    update();
    // The signal is emitted after update(), so listeners see the buttons already in the new state.
    Q_EMIT periodChanged(period);
}

void PeriodNavigator::setClock(Clock clock, QTimeZone zone)
{
    m_clock = std::move(clock);
    m_zone = std::move(zone);
    update();
}

void PeriodNavigator::setLocale(const QLocale &locale)
{
    m_locale = locale;
    update();
}

ReportPeriod PeriodNavigator::current() const
{
    return PeriodNavigation::currentPeriod(m_period.kind, m_clock(), m_zone);
}

bool PeriodNavigator::canGoForward() const
{
    return PeriodNavigation::canGoForward(m_period, m_clock(), m_zone);
}

void PeriodNavigator::previous()
{
    // Going back has no lower limit, and canGoBack is always published as true.
    setPeriod(m_period.advanced(-1));
}

void PeriodNavigator::next()
{
    // Checked again: the menu may call this after the clock moved.
    if (canGoForward())
        setPeriod(m_period.advanced(1));
}

// The actions' lambdas capture periods by value, so an item still points at its own period even if
// the shown period changes before it is triggered.
void PeriodNavigator::rebuildMenu()
{
    m_menu->clear();
    const bool weeks = m_period.kind == ReportPeriod::Kind::Week;
    const ReportPeriod now = current();
    QAction *thisPeriod = m_menu->addAction(weeks ? tr("This Week") : tr("This Month"));
    // Disabled when the current period is already shown.
    thisPeriod->setEnabled(m_period != now);
    connect(thisPeriod, &QAction::triggered, this, [this, now] { setPeriod(now); });
    m_menu->addSeparator();
    for (const ReportPeriod &recent : PeriodNavigation::recentPeriods(m_period.kind, m_recentCount, m_clock(), m_zone)) {
        QAction *item = m_menu->addAction(recent.title(m_locale));
        // Marks the shown period among the recent ones, if it is in the list.
        if (recent == m_period)
            item->setIcon(SymbolIcon::icon(QStringLiteral("checkmark")));
        connect(item, &QAction::triggered, this, [this, recent] { setPeriod(recent); });
    }
}

// Every state change funnels through here.
void PeriodNavigator::update()
{
    const bool weeks = m_period.kind == ReportPeriod::Kind::Week;
    m_back->setToolTip(weeks ? tr("Previous Week") : tr("Previous Month"));
    m_forward->setToolTip(weeks ? tr("Next Week") : tr("Next Month"));
    m_forward->setEnabled(canGoForward());
    m_periodButton->setText(m_period.title(m_locale));
    m_periodButton->setToolTip(m_period.dateRangeText());
    steadyPeriodWidth();
    // Hidden navigators have withdrawn their actions and republish on their next Show event.
    if (isVisible())
        publish();
}

// Runs on every update(), since the locale, year and kind all change the titles.
void PeriodNavigator::steadyPeriodWidth()
{
    // As wide as the widest week or month title of the year, so that stepping or switching
    // between weeks and months does not move the controls beside the navigator.
    const QFontMetrics metrics(m_periodButton->font());
    const QString shown = m_periodButton->text();
    QString widest = shown;
    const auto consider = [&](const ReportPeriod &period) {
        const QString title = period.title(m_locale);
        if (metrics.horizontalAdvance(title) > metrics.horizontalAdvance(widest))
            widest = title;
    };
    // Covers week numbers 1 to 53 and month numbers 1 to 12 of the shown period's year, plus the
    // current text.
    for (int number = 1; number <= 53; ++number) {
        consider(ReportPeriod::week(m_period.year, number));
        if (number <= 12)
            consider(ReportPeriod::month(m_period.year, number));
    }
    // Sets the widest title for a moment only to read its size hint, then restores the shown text.
    m_periodButton->setText(widest);
    const int width = m_periodButton->sizeHint().width();
    m_periodButton->setText(shown);
    m_periodButton->setFixedWidth(width);
}

void PeriodNavigator::publish()
{
    // The published actions may outlive the navigator, so the guarded lambdas do nothing once it
    // is destroyed.
    QPointer<PeriodNavigator> self(this);
    FocusedValues::of(this)->publishPeriodNavigation(
        this, PeriodNavigationActions{true, canGoForward(),
                                      [self] {
                                          if (self)
                                              self->previous();
                                      },
                                      [self] {
                                          if (self)
                                              self->next();
                                      }});
}

// Show and Hide keep the View menu's actions tied to the visible navigator.
bool PeriodNavigator::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        publish();
    else if (event->type() == QEvent::Hide)
        FocusedValues::of(this)->withdrawPeriodNavigation(this);
    else if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    // Every event still reaches the base class.
    return QWidget::event(event);
}

#include "moc_PeriodNavigator.cpp"
