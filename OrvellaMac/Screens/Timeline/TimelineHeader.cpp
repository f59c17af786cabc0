/*
 * Builds the timeline header row from three parts. Category chips send their requests straight to
 * the store's setEnabledCategories. A search field is bound both ways to the view state's search:
 * the field writes every edit to the state, and the state's searchChanged writes back only when
 * the texts differ. A View Options button opens a menu that edits the stored offsets setting and
 * the view state's collapsed turns, and the menu reads that setting each time it opens rather than
 * keeping a copy.
 */
#include "TimelineHeader.h"

#include "TimelineCategoryChips.h"

#include "Core/AppSettings.h"
#include "Core/UserDefaults.h"
#include "Stores/Timeline/SessionTimelineStore.h"
#include "Stores/Timeline/SessionTimelineViewState.h"
#include "UI/CommandShortcuts.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

TimelineHeader::TimelineHeader(SessionTimelineStore &store, SessionTimelineViewState &state, UserDefaults *defaults,
                               QWidget *parent)
    : QWidget(parent), m_store(store), m_state(state), m_defaults(defaults)
{
    setObjectName(QStringLiteral("timelineHeader"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 12, 20, 10);
    row->setSpacing(10);

    m_chips = new TimelineCategoryChips;
    connect(m_chips, &TimelineCategoryChips::enabledCategoriesRequested, &m_store,
            &SessionTimelineStore::setEnabledCategories);
    // Gives the shown text of the timeline filter shortcut for a number; the tooltip names the
    // first and the fifth to show the range.
    const auto shortcut = [](int number) { return CommandShortcuts::shownText(CommandShortcuts::timelineFilter(number)); };
    // Escaped after formatting, so shortcut text holding characters such as < or & shows as
    // written in the rich-text tooltip.
    m_chips->setToolTip(tr("Event Categories (%1–%2)").arg(shortcut(1), shortcut(5)).toHtmlEscaped());
    m_chips->setParent(this);
    row->addWidget(m_chips, 1);
    row->addSpacing(8);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("timelineSearch"));
    m_search->setPlaceholderText(tr("Filter loaded events"));
    m_search->setClearButtonEnabled(true);
    m_search->setMaximumWidth(240);
    // Seeded before the textChanged connection exists, so the starting text is not written back to
    // the state.
    m_search->setText(m_state.search());
    // Every edit, the clear button's included, goes to the state, which holds the search the rows
    // filter on.
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) { m_state.setSearch(text); });
    // Made before the view's own connection: the field shows a search before the rows follow it.
    connect(&m_state, &SessionTimelineViewState::searchChanged, this, [this] {
        // Comparing first stops a loop: setText emits textChanged, which would call setSearch
        // again. It also leaves the field alone when the change came from typing in it.
        if (m_search->text() != m_state.search())
            m_search->setText(m_state.search());
    });
    // Room to spare goes to the field as much as to the chips: its placeholder is longer in
    // some languages than the field's own width.
    row->addWidget(m_search, 1);

    m_viewOptions = new QToolButton(this);
    // Needs m_viewOptions to exist already, since buildViewOptions configures it in place.
    buildViewOptions();
    row->addWidget(m_viewOptions);
}

void TimelineHeader::buildViewOptions()
{
    m_viewOptions->setObjectName(QStringLiteral("timelineViewOptions"));
    m_viewOptions->setText(tr("View Options"));
    m_viewOptions->setAccessibleName(tr("View Options"));
    m_viewOptions->setToolTip(tr("View Options"));
    // The bundled icon set has no slider symbol: the title stands in for it.
    m_viewOptions->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // InstantPopup opens the menu on any click, as the button has no action of its own.
    m_viewOptions->setPopupMode(QToolButton::InstantPopup);
    // Hides the drop arrow the style draws on a button with a menu.
    m_viewOptions->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    auto *menu = new QMenu(m_viewOptions);
    QAction *offsets = menu->addAction(tr("Show Time Offsets"));
    offsets->setObjectName(QStringLiteral("showTimeOffsets"));
    offsets->setCheckable(true);
    // Read again on every open so the check follows the stored value; with no defaults it shows
    // unchecked. If the read value differs, setChecked emits toggled, which writes that same value
    // back.
    connect(menu, &QMenu::aboutToShow, offsets, [this, offsets] {
        offsets->setChecked(m_defaults && AppSettings::timelineShowsOffsets.read(*m_defaults));
    });
    // With no defaults a toggle only moves the checkmark, and the next aboutToShow resets it.
    connect(offsets, &QAction::toggled, this, [this](bool on) {
        if (m_defaults)
            AppSettings::timelineShowsOffsets.write(*m_defaults, on);
    });
    menu->addSeparator();
    QAction *expandAll = menu->addAction(tr("Expand All Turns"));
    expandAll->setObjectName(QStringLiteral("expandAllTurns"));
    // An empty set means that no turn is collapsed.
    connect(expandAll, &QAction::triggered, this, [this] { m_state.setCollapsed({}); });
    QAction *collapseAll = menu->addAction(tr("Collapse All Turns"));
    collapseAll->setObjectName(QStringLiteral("collapseAllTurns"));
    connect(collapseAll, &QAction::triggered, this, [this] {
        // Only the turns derived at the moment of the click are collected, by id.
        QSet<QString> ids;
        for (const TimelineTurn &turn : m_store.derived().turns)
            ids.insert(turn.id);
        m_state.setCollapsed(ids);
    });
    // The menu's parent is the button, so it is destroyed with the button.
    m_viewOptions->setMenu(menu);
}

#include "moc_TimelineHeader.cpp"
