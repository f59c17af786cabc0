#include "BadgesScreen.h"

#include "Stores/WebLinks.h"
#include "UI/CopyButton.h"
#include "UI/DashboardScroll.h"
#include "UI/DetachedTask.h"
#include "UI/Formatters.h"
#include "UI/HairlineStatGrid.h"
#include "UI/Labels.h"
#include "UI/LoadStateView.h"
#include "UI/ShareMenu.h"
#include "UI/UserAvatarView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BadgesScreen::BadgesScreen(BadgesStore &store, Context context, QWidget *parent)
    : QWidget(parent), m_store(store), m_context(std::move(context))
{
    setObjectName(QStringLiteral("badgesScreen"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(28, 10, 28, 6);
    auto *title = Labels::plain(tr("Badges"), this);
    QFont titleFont = title->font();
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    toolbar->addWidget(title);
    toolbar->addStretch();
    m_copyLink = new QPushButton(tr("Copy Profile Link"), this);
    m_copyLink->setObjectName(QStringLiteral("copyProfileLinkButton"));
    connect(m_copyLink, &QPushButton::clicked, this, &BadgesScreen::copyProfileLink);
    toolbar->addWidget(m_copyLink);
    m_share = new ShareMenu(*m_context.opener, m_context.siteHost, this);
    toolbar->addWidget(m_share);
    column->addLayout(toolbar);

    m_contentHost = new QWidget(this);
    m_contentLayout = new QVBoxLayout(m_contentHost);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_loadState = new LoadStateView(EmptyStatePreset::custom(tr("No Data"), QStringLiteral("tray")), m_contentHost,
                                    nullptr, this);
    m_loadState->setResource(&m_store.badges());
    column->addWidget(m_loadState, 1);
    connect(&m_store.badges(), &LoadableResourceBase::stateChanged, this, &BadgesScreen::sync);
    sync();
}

std::optional<QUrl> BadgesScreen::profileURL() const
{
    const BadgesData *data = m_store.badges().state().value();
    if (!data)
        return std::nullopt;
    return WebLinks::publicProfileWebURL(data->user.login());
}

void BadgesScreen::copyProfileLink() const
{
    if (const std::optional<QUrl> url = profileURL())
        copyStringToPasteboard(url->toString(QUrl::FullyEncoded));
}

void BadgesScreen::sync()
{
    const std::optional<QUrl> url = profileURL();
    m_copyLink->setEnabled(url.has_value());
    m_share->setWebUrl(url);
    const BadgesData *data = m_store.badges().state().value();
    if (!data)
        return;
    if (m_content)
        m_content->deleteLater();
    m_content = buildContent(*data);
    m_contentLayout->addWidget(m_content);
}

QWidget *BadgesScreen::buildContent(const BadgesData &data)
{
    auto *scroll = new DashboardScroll(1120, m_contentHost);
    const QString login = data.user.login();
    const QString name = data.user.name().isEmpty() ? login : data.user.name();

    auto *header = new QWidget(scroll->column());
    header->setObjectName(QStringLiteral("badgesHeader"));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(4, 0, 4, 4);
    headerRow->setSpacing(16);
    const QUrl avatar(data.user.avatar());
    auto *avatarView = new UserAvatarView(m_context.images,
                                          data.user.avatar().isEmpty() || !avatar.isValid() ? std::nullopt
                                                                                              : std::optional(avatar),
                                          56, name, header);
    avatarView->setKestrove(m_context.isPaid);
    avatarView->setToolTip((name + QStringLiteral(" · @") + login).toHtmlEscaped());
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
    scroll->addSection(header);

    const auto badge = data.user.badgeData();
    const std::optional<QString> top = data.topCommandIfPresent();
    std::vector<HairlineStat> stats{
        {tr("Top Command"), top.value_or(QStringLiteral("—")), {}, {}},
        {tr("Commands Run"), formatGroupedInteger(badge.commandCount(), locale()), {}, tr("All Time")},
        {tr("Global Rank"),
         badge.rank() < 1 ? QStringLiteral("—") : QStringLiteral("#") + formatGroupedInteger(badge.rank(), locale()),
         {}, badge.rank() < 1 ? tr("Not ranked yet") : QString()},
        {tr("Ranking Pool"), formatGroupedInteger(badge.totalRankedUsers(), locale()), {}, tr("Ranked users")},
    };
    auto *statsCard = new QWidget(scroll->column());
    statsCard->setObjectName(QStringLiteral("badgeStatsCard"));
    auto *statsColumn = new QVBoxLayout(statsCard);
    statsColumn->setContentsMargins(0, 0, 0, 0);
    auto *grid = new HairlineStatGrid(stats, 4, 180, 24, statsCard);
    grid->setObjectName(QStringLiteral("badgeStatsGrid"));
    grid->setCardShape(14);
    statsColumn->addWidget(grid);
    if (badge.rank() >= 1) {
        auto *openRanking = new QPushButton(tr("Open Ranking"), statsCard);
        openRanking->setObjectName(QStringLiteral("openRankingButton"));
        openRanking->setFlat(true);
        connect(openRanking, &QPushButton::clicked, this, [open = m_context.openRanking] {
            if (open)
                open();
        });
        statsColumn->addWidget(openRanking, 0, Qt::AlignRight);
    }
    scroll->addSection(statsCard);

    scroll->addSection(new BadgeEmbedCard(m_store, data,
                                          BadgeEmbedCard::Context{m_context.opener, m_context.apiBaseURL, m_context.siteHost},
                                          scroll->column()));
    return scroll;
}

void BadgesScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    startDetached([resource = QPointer<LoadableResourceBase>(&m_store.badges())]() -> QCoro::Task<> {
        if (resource)
            co_await resource->loadIfNeeded();
    });
}

#include "moc_BadgesScreen.cpp"
