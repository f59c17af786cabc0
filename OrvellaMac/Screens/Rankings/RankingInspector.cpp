/*
 * Builds the inspector's content for one selected ranking row. presentationFor sorts the row into
 * team, person, anonymous or no selection, and the constructor adds one widget for that case.
 * teamPane shows the rank, the member count and the metric's figures. personPane shows a header,
 * the public profile built from the store that the context supplies for the login, and a footer
 * whose buttons open the web profile or emit profileRequested.
 */
#include "RankingInspector.h"

#include "RankingFormat.h"

#include "Stores/WebLinks.h"
#include "Platform/UrlOpener.h"
#include "UI/Layouts.h"
#include "UI/PlainToolTip.h"
#include "UI/InspectorPane.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/KeyValueGrid.h"
#include "UI/UserAvatarView.h"
#include "UI/SharedVocabulary.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The order of checks matters: a team row never counts as a person, and a user row with an empty
// login is shown as anonymous even when it is not marked anonymous.
RankingInspector::Presentation RankingInspector::presentationFor(const std::optional<RankingRow> &row)
{
    if (!row)
        return Presentation::noSelection;
    if (row->isTeam())
        return Presentation::team;
    if (!row->isAnonymous && !row->login().isEmpty())
        return Presentation::person;
    return Presentation::anonymous;
}

RankingInspector::RankingInspector(std::optional<RankingRow> row, RankingMetric metric, Context context,
                                   QWidget *parent)
    : QWidget(parent), m_context(std::move(context)), m_presentation(presentationFor(row))
{
    setObjectName(QStringLiteral("rankingInspector"));
    auto *column = Layouts::column(this);
    switch (m_presentation) {
    case Presentation::team:
        // The row always holds a value here, because an empty row maps to noSelection.
        column->addWidget(teamPane(*row, metric));
        break;
    case Presentation::person:
        column->addWidget(personPane(*row));
        break;
    case Presentation::anonymous:
        column->addWidget(new InspectorPlaceholder(tr("Anonymous"), QStringLiteral("person.crop.circle"),
                                                   tr("This user keeps their profile private."), this));
        break;
    case Presentation::noSelection:
        column->addWidget(new InspectorPlaceholder(tr("No Selection"), QStringLiteral("person.crop.circle"),
                                                   tr("Select someone to see their public profile."), this));
        break;
    }
}

QWidget *RankingInspector::teamPane(const RankingRow &row, RankingMetric metric)
{
    auto *avatar = new UserAvatarView(m_context.profile.images, row.avatarURL, 36, row.name);
    auto *metrics = new InspectorMetrics(RankingFormat::teamMetrics(row, metric, locale()));
    // The subtitle reads "Rank 3" with the number written in the widget's locale. The metrics grid
    // sits under the header.
    auto *header = new InspectorHeader(row.name, tr("Rank %1").arg(locale().toString(row.rank)), false, avatar, metrics);
    auto *pane = new InspectorPane(header, nullptr, this);
    // An AI-usage team also gets a Team section with both its tokens, taken from row.value, and
    // its cost, 0 when it has none.
    if (metric == RankingMetric::aiUsage) {
        auto *grid = new KeyValueGrid;
        const QString tokens = RankingFormat::formatRankingValue(RankingMetric::tokens, row.value, locale());
        const QString cost = RankingFormat::moneyText(row.cost.value_or(0));
        grid->addTextRow(SharedVocabulary::tokens(), tokens, tokens);
        grid->addTextRow(SharedVocabulary::cost(), cost, cost);
        pane->addSection(new InspectorSection(tr("Team"), grid));
    }
    return pane;
}

QWidget *RankingInspector::personPane(const RankingRow &row)
{
    const QString login = row.login();
    auto *avatar = new UserAvatarView(m_context.profile.images, row.avatarURL, 36, row.name);
    avatar->setKestrove(row.isKestrove);
    auto *header = new InspectorHeader(row.name, QStringLiteral("@") + login, false, avatar, nullptr);

    auto *footer = new QWidget;
    auto *footerRow = Layouts::row(footer);
    // The "Open on Web" button appears only when WebLinks yields a URL for the login.
    if (const std::optional<QUrl> url = WebLinks::publicProfileWebURL(login)) {
        auto *web = new QToolButton(footer);
        web->setObjectName(QStringLiteral("openOnWebButton"));
        web->setText(tr("Open on Web"));
        web->setAccessibleName(tr("Open on Web"));
        web->setToolTip(plainToolTip(tr("Open on %1").arg(m_context.siteHost)));
        // The opener and the URL are captured by value. If the context carries no opener, the
        // click does nothing.
        connect(web, &QToolButton::clicked, this, [opener = m_context.profile.opener, link = *url] {
            if (opener)
                opener->openUrl(link);
        });
        footerRow->addWidget(web);
    }
    footerRow->addStretch();
    auto *view = new QPushButton(tr("View Profile"), footer);
    view->setObjectName(QStringLiteral("viewProfileButton"));
    // The login is captured by value, so the signal carries the login this pane was built for.
    connect(view, &QPushButton::clicked, this, [this, login] { Q_EMIT profileRequested(login); });
    footerRow->addWidget(view);

    auto *pane = new InspectorPane(header, footer, this);
    // The member holds the registry's store for as long as the inspector lives. The profile view
    // below is built from that store.
    m_profileStore = m_context.profileStore(login);
    auto *profile = new PublicProfileView(*m_profileStore, PublicProfileView::Layout::inspector, m_context.profile);
    // The column's width decides: the profile's cells shrink into it rather than scroll sideways.
    profile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pane->addSection(profile);
    return pane;
}

#include "moc_RankingInspector.cpp"
