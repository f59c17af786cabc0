/*
 * Builds the account's badges page inside a ScreenFrame and keeps its header tools in step with
 * the badges resource. The constructor adds the "Copy Profile Link" button and the share menu to
 * the frame's header. It then binds a DashboardLoadState to the resource, and the load state gets
 * its page from buildPage. Each stateChanged of the resource runs syncProfileLink, which enables
 * the copy button and sets the share menu's address from profileURL. buildPage reads the loaded
 * BadgesData and stacks three sections: the avatar header, the statistics grid and a
 * BadgeEmbedCard.
 */
#include "BadgesScreen.h"

#include "Stores/WebLinks.h"
#include "UI/Layouts.h"
#include "UI/PlainToolTip.h"
#include "UI/CopyButton.h"
#include "UI/DashboardLoadState.h"
#include "UI/DashboardScroll.h"
#include "UI/DetachedTask.h"
#include "UI/Formatters.h"
#include "UI/HairlineStatGrid.h"
#include "UI/Labels.h"
#include "UI/LinkButton.h"
#include "UI/ListScreenContext.h"
#include "UI/ScreenHeader.h"
#include "UI/ShareMenu.h"
#include "UI/UserAvatarView.h"
#include "UI/SharedVocabulary.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The frame's initializer reads m_context.storage and m_context.resourceUsage. That works only
// because m_context is declared before m_frame in the class, so keep that member order.
BadgesScreen::BadgesScreen(BadgesStore &store, Context context, QWidget *parent)
    : QWidget(parent), m_store(store), m_context(std::move(context)), m_frame(this, ListScreenContext{m_context.storage, m_context.resourceUsage, std::nullopt},
              QStringLiteral("badges"), tr("Badges"))
{
    ScreenHeader *header = m_frame.header();
    m_copyLink = new QPushButton(tr("Copy Profile Link"), header);
    m_copyLink->setObjectName(QStringLiteral("copyProfileLinkButton"));
    connect(m_copyLink, &QPushButton::clicked, this, &BadgesScreen::copyProfileLink);
    header->addToolWidget(m_copyLink);
    m_share = new ShareMenu(*m_context.opener, m_context.siteHost, header);
    header->setShareMenu(m_share);
    m_frame.bind(m_store.badges());

    // The page is not built here: the load state calls buildPage through this callback, and the
    // no-data preset is its empty state.
    m_loadState = new DashboardLoadState(EmptyStatePreset::custom(SharedVocabulary::noData(), QStringLiteral("tray")),
                                         [this] { return buildPage(); }, nullptr, this);
    m_loadState->bind(m_store.badges());
    m_frame.place(m_loadState, m_loadState);
    // The copy button and share menu must exist before this connection and the call below, because
    // syncProfileLink touches both. After this, every state change of the badges resource
    // re-enables or disables the button and updates the share address.
    connect(&m_store.badges(), &LoadableResourceBase::stateChanged, this, &BadgesScreen::syncProfileLink);
    syncProfileLink();
}

LoadStateView *BadgesScreen::loadStateView() const
{
    return m_loadState;
}

std::optional<QUrl> BadgesScreen::profileURL() const
{
    // There is no address until the resource holds a value. After that it comes from the user's
    // login, and WebLinks may still give none.
    const BadgesData *data = m_store.badges().state().value();
    if (!data)
        return std::nullopt;
    return WebLinks::publicProfileWebURL(data->user.login());
}

void BadgesScreen::copyProfileLink() const
{
    // Does nothing when there is no address. The fully encoded form is what goes on the
    // pasteboard, so characters such as spaces stay as percent escapes.
    if (const std::optional<QUrl> url = profileURL())
        copyStringToPasteboard(url->toString(QUrl::FullyEncoded));
}

void BadgesScreen::syncProfileLink()
{
    const std::optional<QUrl> url = profileURL();
    m_copyLink->setEnabled(url.has_value());
    m_share->setWebUrl(url);
}

QWidget *BadgesScreen::buildPage()
{
    // Returns null while the resource holds no value. Otherwise it adds the sections top to bottom
    // (header, statistics, embed card), each parented to the scroll's column.
    const BadgesData *data = m_store.badges().state().value();
    if (!data)
        return nullptr;
    auto *scroll = new DashboardScroll;
    scroll->addSection(buildHeader(*data, scroll->column()));
    scroll->addSection(buildStatsCard(*data, scroll->column()));
    scroll->addSection(new BadgeEmbedCard(m_store, *data,
                                          BadgeEmbedCard::Context{m_context.opener, m_context.apiBaseURL, m_context.siteHost},
                                          scroll->column()));
    return scroll;
}

QWidget *BadgesScreen::buildHeader(const BadgesData &data, QWidget *parent)
{
    const QString login = data.user.login();
    // A user with an empty display name is shown by login, both in the avatar's initials source
    // and in the tooltip.
    const QString name = data.user.name().isEmpty() ? login : data.user.name();
    auto *header = new QWidget(parent);
    header->setObjectName(QStringLiteral("badgesHeader"));
    auto *headerRow = Layouts::row(header, 16, QMargins(4, 0, 4, 4));
    const QUrl avatar(data.user.avatar());
    // The avatar address is dropped when the text is empty or does not parse as a valid URL, so
    // the view gets none instead of a bad request. The view is 56 points.
    auto *avatarView = new UserAvatarView(m_context.images,
                                          data.user.avatar().isEmpty() || !avatar.isValid() ? std::nullopt
                                                                                              : std::optional(avatar),
                                          56, name, header);
    avatarView->setKestrove(m_context.isPaid);
    // The tooltip has the form "Name · @login".
    avatarView->setToolTip(plainToolTip(name + QStringLiteral(" · @") + login));
    headerRow->addWidget(avatarView);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(3);
    auto *title = Labels::plain(tr("Your Badges"), header);
    QFont titleFont = title->font();
    titleFont.setPixelSize(24);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    titles->addWidget(title);
    auto *subtitle = Labels::plain(tr("Live numbers you can embed in a README or a profile."), header);
    subtitle->setForegroundRole(QPalette::PlaceholderText);
    titles->addWidget(subtitle);
    headerRow->addLayout(titles);
    headerRow->addStretch();
    return header;
}

QWidget *BadgesScreen::buildStatsCard(const BadgesData &data, QWidget *parent)
{
    const auto badge = data.user.badgeData();
    const std::optional<QString> top = data.topCommandIfPresent();
    // A rank of 0 or below counts as unranked. The cell then shows "—" with "Not ranked yet" as
    // its detail. Otherwise it shows "#" and the grouped rank, for example "#42" for rank 42.
    const bool ranked = badge.rank() >= 1;
    std::vector<HairlineStat> stats{
        {tr("Top Command"), top.value_or(QStringLiteral("—")), {}, {}, {}},
        {tr("Commands Run"), formatGroupedInteger(badge.commandCount(), locale()), {}, {}, tr("All Time")},
        {tr("Global Rank"),
         ranked ? QStringLiteral("#") + formatGroupedInteger(badge.rank(), locale()) : QStringLiteral("—"), {}, {},
         ranked ? std::nullopt : std::optional(tr("Not ranked yet"))},
        {tr("Ranking Pool"), formatGroupedInteger(badge.totalRankedUsers(), locale()), {}, {}, tr("Ranked users")},
    };
    // At most four columns, so the four statistics can sit side by side.
    auto *grid = new HairlineStatGrid(stats, 4, 180, 24, parent);
    grid->setObjectName(QStringLiteral("badgeStatsGrid"));
    grid->setCardShape(14);
    if (ranked) {
        // The link takes the detail line's place in the Global Rank cell.
        auto *openRanking = new LinkButton(tr("Open Ranking"), grid);
        openRanking->setObjectName(QStringLiteral("openRankingButton"));
        connect(openRanking, &QPushButton::clicked, this, &BadgesScreen::openRankingRequested);
        // Index 2 is the Global Rank cell, the third entry of stats above. If the entries are
        // reordered, this index must change with them.
        grid->setDetailWidget(2, openRanking);
    }
    return grid;
}

#include "moc_BadgesScreen.cpp"
