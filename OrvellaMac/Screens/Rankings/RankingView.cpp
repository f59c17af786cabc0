/*
 * Runs the ranking screen. It has a frame with header tools (scope picker, Jump to Me, share), a
 * chip row for the category, a load-state area that builds the boards page, an inspector beside it
 * and a footer with an About popover. The category is always read from the router: pickers and
 * chips write to it, and rankingCategoryChanged drives categoryChanged. That clears the selection,
 * rebinds the store's resource for the new category, and rebuilds the chips, inspector and chrome.
 * Each page build replaces m_boards and m_boardsScroll. Selection changes from the boards come
 * back through setSelection, which keeps the boards and inspector in step.
 */
#include "RankingView.h"

#include "RankingBoardsLayout.h"
#include "RankingSkeleton.h"
#include "GlobalBoardView.h"

#include "App/Navigation/MacRouter.h"
#include "UI/ChoiceChips.h"
#include "UI/DashboardLoadState.h"
#include "UI/DetachedTask.h"
#include "UI/CurrentResourceRefresh.h"
#include "UI/InspectorSplitView.h"
#include "UI/InspectorToggle.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/ListScreenContext.h"
#include "UI/Palette.h"
#include "UI/PlainScrollArea.h"
#include "UI/ScreenHeader.h"
#include "UI/SegmentedPicker.h"
#include "UI/ShareMenu.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

bool isAIUsage(RankingCategory category)
{
    // Both AI-usage categories, the personal one and the team one, get the extra note in the About
    // popover.
    return category == RankingCategory::aiUsage || category == RankingCategory::teamAiUsage;
}

} // namespace

RankingView::RankingView(RankingStore &store, MacRouter &router, Context context, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_router(router)
    , m_context(std::move(context))
    , m_frame(this, ListScreenContext{m_context.storage, m_context.resourceUsage, m_context.scene},
              QStringLiteral("ranking"), tr("Ranking"), QStringLiteral("rankingView"))
{
    m_chipRow = new QWidget(this);
    m_chipRow->setObjectName(QStringLiteral("rankingChipRow"));
    m_chipRow->setAccessibleName(tr("Category"));
    m_chipLayout = Layouts::column(m_chipRow, -1, QMargins(28, 10, 28, 0));

    m_loadState = new DashboardLoadState(
        EmptyStatePreset::custom(tr("No Rankings Yet"), QStringLiteral("trophy"),
                                 tr("Rankings update daily from the last 30 days of activity.")),
        [this] { return buildPage(); }, new RankingSkeleton);
    m_frame.place(m_loadState, m_loadState, ScreenFrame::Inspector::Beside);
    m_frame.addFilterRow(m_chipRow);
    m_frame.addFooter(buildFooter());
    buildToolbar();
    // The resource is passed as a lambda, so each call resolves it for the router's current
    // category.
    m_frame.bind({[this]() -> LoadableResourceBase * { return &resource(); }, &m_router,
                  &MacRouter::rankingCategoryChanged},
                 {.leading = [] { return std::optional(tr("Last 30 days")); }});

    connect(&m_router, &MacRouter::rankingCategoryChanged, this, &RankingView::categoryChanged);
    // Runs once at construction, so the first category is bound and the chrome is set before any
    // change arrives.
    categoryChanged();
}

void RankingView::buildToolbar()
{
    QStringList titles;
    // Segment i corresponds to allSections[i]; scopeButton and updateChrome index segments by the
    // section's integer value, so this order must match the enum's values.
    for (RankingSection section : RankingCategories::allSections)
        titles.append(RankingCategories::sectionTitle(section));
    ScreenHeader *header = m_frame.header();
    m_scopes = new SegmentedPicker(tr("Ranking"), titles, header);
    m_scopes->setObjectName(QStringLiteral("rankingScopePicker"));
    m_scopes->setContentsMargins(0, 0, 8, 0);
    for (int i = 0; i < m_scopes->count(); ++i)
        m_scopes->segment(i)->setObjectName(QStringLiteral("scope-") + titles.at(i).toLower());
    connect(m_scopes, &SegmentedPicker::currentIndexChanged, this,
            [this](int index) { pickSection(RankingCategories::allSections[size_t(index)]); });
    header->addToolWidget(m_scopes);

    m_jumpToMe = new QAction(SymbolIcon::icon(QStringLiteral("person.crop.circle.badge.checkmark")), tr("Jump to Me"), this);
    m_jumpToMe->setObjectName(QStringLiteral("jumpToMeAction"));
    m_jumpToMe->setToolTip(tr("Select your row"));
    connect(m_jumpToMe, &QAction::triggered, this, &RankingView::jumpToMe);
    header->addToolAction(m_jumpToMe);

    // The opener is dereferenced here, so the inspector context must carry one.
    m_share = new ShareMenu(*m_context.inspector.profile.opener, m_context.inspector.siteHost, header);
    header->setShareMenu(m_share);
}

QWidget *RankingView::buildFooter()
{
    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("rankingFooter"));
    auto *row = Layouts::row(footer, 6, QMargins(28, 8, 28, 8));
    m_aboutButton = new QToolButton(footer);
    m_aboutButton->setObjectName(QStringLiteral("aboutRankingsButton"));
    // An icon-only info button: the text names it for the tooltip and assistive technology.
    m_aboutButton->setText(tr("About Rankings"));
    m_aboutButton->setToolTip(tr("About Rankings"));
    m_aboutButton->setAccessibleName(tr("About Rankings"));
    m_aboutButton->setIcon(SymbolIcon::icon(QStringLiteral("info.circle")));
    m_aboutButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_aboutButton->setAutoRaise(true);
    connect(m_aboutButton, &QToolButton::clicked, this, &RankingView::toggleAbout);
    row->addWidget(m_aboutButton);
    m_footerNote = Labels::plain(QString(), footer);
    m_footerNote->setObjectName(QStringLiteral("rankingFooterNote"));
    row->addWidget(m_footerNote);
    row->addStretch();
    return footer;
}

void RankingView::toggleAbout()
{
    // A click on the button while m_about still holds the popover closes it instead of opening a
    // second one.
    if (m_about) {
        m_about->close();
        return;
    }
    auto *popover = new QFrame(this, Qt::Popup);
    popover->setObjectName(QStringLiteral("rankingAboutPopover"));
    // Deleted on close, so each opening builds a fresh popover for the category shown at that
    // moment.
    popover->setAttribute(Qt::WA_DeleteOnClose);
    // 320 for the text plus 32 for the two 16-pixel side margins set below.
    popover->setFixedWidth(320 + 32);
    // A framed panel in the window's colour, not a grey box run into the table below.
    popover->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    popover->setLineWidth(1);
    popover->setAutoFillBackground(true);
    popover->setBackgroundRole(QPalette::Base);
    auto *column = Layouts::column(popover, 10, QMargins(16, 16, 16, 16));
    auto *heading = Labels::plain(tr("About Rankings"), popover);
    QFont headingFont = heading->font();
    headingFont.setWeight(QFont::DemiBold);
    heading->setFont(headingFont);
    column->addWidget(heading);
    // The text is chosen when the popover opens; a category change while it is open doesn't update
    // it.
    const RankingCategory shown = category();
    auto *text = Labels::plain(shown == RankingCategory::global
            ? tr("The global board adds up everyone's commands, models and prompts per UTC day and refreshes hourly. "
                 "A command or word only shows once at least 5 people used it.")
            : tr("Rankings recalculate daily from the last 30 days. Only the top 20 are listed, and people who keep "
                 "their profile private appear as Anonymous."), popover);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setWordWrap(true);
    column->addWidget(text);
    if (isAIUsage(shown)) {
        auto *note = Labels::plain(tr("This isn't a leaderboard of how hard anyone works: Codex goes through several times "
                                   "more tokens than Claude Code for the same task. Ordered by cost. Just have fun with it."), popover);
        note->setObjectName(QStringLiteral("aiUsageNote"));
        note->setWordWrap(true);
        QPalette palette = note->palette();
        palette.setColor(QPalette::WindowText, Palette::color(Palette::accentAmber, palette));
        note->setPalette(palette);
        column->addWidget(note);
    }
    m_about = popover;
    popover->adjustSize();
    // Places the popover's top-left corner one popover height above the button's top-left, so its
    // bottom edge meets the top of the button and it opens upward over the content.
    popover->move(m_aboutButton->mapToGlobal(QPoint(0, -popover->height())));
    popover->show();
}

RankingCategory RankingView::category() const
{
    return m_router.rankingCategory();
}

RankingStore::Resource &RankingView::resource() const
{
    return m_store.resource(category());
}

std::vector<RankingBoard> RankingView::boards() const
{
    const RankingData *data = resource().state().value();
    // Gives no boards while the resource holds no value, for example during the first load.
    return data ? data->boards(category()) : std::vector<RankingBoard>{};
}

std::optional<RankingSelection> RankingView::myRowSelection() const
{
    return RankingSelections::myRow(boards(), m_context.currentUserId);
}

void RankingView::setSelection(const std::optional<RankingSelection> &selection)
{
    // Equal selections stop here, which also ends the round trip when the boards report back a
    // selection this view has just given them.
    if (m_selection == selection)
        return;
    m_selection = selection;
    if (m_boards)
        m_boards->setSelection(selection);
    rebuildInspector();
}

void RankingView::jumpToMe()
{
    const std::optional<RankingSelection> mine = myRowSelection();
    if (!mine)
        return;
    setSelection(mine);
    ++m_scrollRequest;
    if (m_boards && m_boardsScroll) {
        if (const std::optional<QPoint> center = m_boards->selectedRowCenter())
            m_boardsScroll->ensureVisible(center->x(), center->y(), 0, m_boardsScroll->viewport()->height() / 2);
    }
}

void RankingView::pickSection(RankingSection section)
{
    // When the category doesn't change, updateChrome still moves the scope picker back to the
    // section of the category that is shown.
    const RankingCategory next = RankingCategories::forSection(section, category());
    if (next != category())
        m_router.setRankingCategory(next);
    else
        updateChrome();
}

bool RankingView::showsInspector() const
{
    return splitView()->isInspectorPresented();
}

void RankingView::setShowsInspector(bool shows)
{
    // The split view writes nothing while the global board (which has no inspector) is shown.
    splitView()->setInspectorPresented(shows);
}

bool RankingView::isInspectorPresented() const
{
    // Counts as presented only while the inspector is available, which updateChrome turns off for
    // the global board.
    return splitView()->isInspectorPresented() && splitView()->isInspectorAvailable();
}

InspectorToggle *RankingView::inspectorToggle() const
{
    return splitView()->toggle();
}

void RankingView::categoryChanged()
{
    // The old selection's ids belong to the previous category's boards, so it is cleared before
    // anything rebuilds.
    m_selection.reset();
    bindResource();
    rebuildChips();
    rebuildInspector();
    updateChrome();
    // A hidden view binds the resource but doesn't start a load.
    if (isVisible())
        loadIfNeeded();
}

void RankingView::bindResource()
{
    // Drops the previous resource's connection, so state changes from an old category can no
    // longer rebuild the inspector.
    disconnect(m_resourceConnection);
    RankingStore::Resource &current = resource();
    // The load state builds the boards first, on binding and on each change of the resource.
    m_loadState->bind(current);
    m_resourceConnection = connect(&current, &LoadableResourceBase::stateChanged, this, [this] {
        rebuildInspector();
        updateChrome();
    });
}

void RankingView::loadIfNeeded()
{
    startLoadIfNeeded(resource());
}

void RankingView::rebuildChips()
{
    // deleteLater, because the router's change signal can reach this from inside the old chips'
    // own selectionWritten handler.
    if (m_chips)
        m_chips->deleteLater();
    m_chips = nullptr;
    // The global board has no chips; updateChrome hides the row.
    if (category() == RankingCategory::global)
        return;
    std::vector<ChoiceChip> options;
    for (RankingCategory chip : RankingCategories::chipCategories(category()))
        options.push_back(ChoiceChip{int(chip), RankingCategories::label(chip), std::nullopt});
    m_chips = new ChoiceChips(std::move(options), m_chipRow);
    m_chips->setObjectName(QStringLiteral("rankingChips"));
    m_chips->setSelection(int(category()));
    connect(m_chips, &ChoiceChips::selectionWritten, this, [this](const QVariant &id) {
        const auto picked = RankingCategory(id.toInt());
        if (picked != category())
            m_router.setRankingCategory(picked);
    });
    m_chipLayout->addWidget(m_chips, 0, Qt::AlignHCenter);
}

LoadStateView *RankingView::loadStateView() const
{
    return m_loadState;
}

QWidget *RankingView::buildPage()
{
    // Cleared first because the old page is being replaced; the global and no-data cases leave
    // both pointers null.
    m_boards = nullptr;
    m_boardsScroll = nullptr;
    const RankingData *data = resource().state().value();
    if (!data)
        return nullptr;
    QWidget *page = nullptr;
    if (const GlobalBoard *global = data->globalBoard()) {
        // The global board gets its own view, with no boards layout, no selection and no scroll
        // target.
        page = new GlobalBoardView(*global);
    } else {
        auto *scroll = plainScrollArea();
        RankingRowMenu::Actions actions{m_context.inspector.profile.opener, m_context.inspector.siteHost};
        m_boards = new RankingBoardsLayout(data->boards(category()), m_context.currentUserId,
                                           m_context.inspector.profile.images, actions, scroll);
        // Carries the current selection into the rebuilt page.
        m_boards->setSelection(m_selection);
        connect(m_boards, &RankingBoardsLayout::selectionWritten, this,
                [this](const std::optional<RankingSelection> &selection) { setSelection(selection); });
        connect(m_boards, &RankingBoardsLayout::profileRequested, this, &RankingView::profileRequested);
        scroll->setWidget(m_boards);
        m_boardsScroll = scroll;
        page = scroll;
    }
    // The podium's three cards and the value column keep their width: the inspector gives way.
    splitView()->setContentMinimumWidth(m_boards ? m_boards->minimumSizeHint().width() : 0);
    return page;
}

void RankingView::rebuildInspector()
{
    // The inspector is rebuilt whole on every selection or state change rather than updated in
    // place.
    if (m_inspector)
        m_inspector->deleteLater();
    // inspectedRow resolves the selection against the boards of the current category.
    m_inspector = new RankingInspector(RankingSelections::inspectedRow(boards(), m_selection),
                                       RankingCategories::metric(category()), m_context.inspector);
    connect(m_inspector, &RankingInspector::profileRequested, this, &RankingView::profileRequested);
    splitView()->setInspector(m_inspector);
}

QAbstractButton *RankingView::scopeButton(RankingSection section) const
{
    // The segment index is the section's enum value.
    return m_scopes->segment(int(section));
}

void RankingView::updateChrome()
{
    const RankingCategory shown = category();
    const bool global = shown == RankingCategory::global;
    // Keeps the picker on the section of the shown category, whichever control changed it.
    m_scopes->setCurrentIndex(int(RankingCategories::section(shown)));
    m_chipRow->setVisible(!global);
    // Jump to Me appears only when myRowSelection finds the current user's row on the shown
    // boards.
    m_jumpToMe->setVisible(myRowSelection().has_value());
    splitView()->setInspectorAvailable(!global);
    m_share->setWebUrl(RankingCategories::webURL(shown));
    m_footerNote->setText(global ? tr("Updated hourly from the last 30 days. Days are UTC.")
                                 : tr("Rankings update daily based on the last 30 days."));
}

#include "moc_RankingView.cpp"
