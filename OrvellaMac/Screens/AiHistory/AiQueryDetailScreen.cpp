/*
 * Shows one AI query from the store's per-id detail resource. The page has a header card, prompt
 * and response sections, a context grid, and a toolbar Copy menu. The load-state view tracks the
 * detail resource, and the frame binds its Refresh and subtitle to that same resource, so a
 * refresh reloads only this query. Each state change runs sync, which resets the subtitle,
 * rebuilds the Copy menu and swaps in freshly built content, or none when nothing is loaded.
 */
#include "AiQueryDetailScreen.h"

#include "AiQueryViews.h"

#include "Core/DateTimeFormat.h"
#include "Stores/ServiceDates.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/CardSurface.h"
#include "UI/CopyButton.h"
#include "UI/DashboardCard.h"
#include "UI/DashboardScroll.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/ListScreenContext.h"
#include "UI/LoadStateView.h"
#include "UI/PageSwap.h"
#include "UI/ScreenHeader.h"
#include "UI/VisualColors.h"
#include "UI/SharedVocabulary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QToolButton>

namespace {

// Turns an epoch-milliseconds value into a local date-time for display.
QDateTime localDate(double milliseconds)
{
    return dateFromEpochMilliseconds(milliseconds).toLocalTime();
}

} // namespace

AiQueryDetailScreen::AiQueryDetailScreen(AiQueryHistoryStore &store, qint64 id, const ListScreenContext &context,
                                         QWidget *parent)
    : QWidget(parent), m_detail(&store.detail(id)), m_frame(this, context, QStringLiteral("aiQueryDetail"), tr("AI Query"))
{
    // The button starts with no parent. It becomes a child of its holder when the holder's layout
    // takes it.
    m_copyMenu = new QToolButton;
    m_copyMenu->setObjectName(QStringLiteral("aiQueryCopyMenu"));
    m_copyMenu->setText(SharedVocabulary::copy());
    m_copyMenu->setToolTip(SharedVocabulary::copy());
    m_copyMenu->setIcon(symbolIcon(QStringLiteral("doc.on.doc"), palette()));
    m_copyMenu->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_copyMenu->setPopupMode(QToolButton::InstantPopup);

    // The toolbar shows or hides its items through their actions: the button hides inside a
    // holder of its own instead.
    auto *copyHolder = new QWidget;
    auto *holderLayout = Layouts::row(copyHolder);
    holderLayout->addWidget(m_copyMenu);
    m_frame.header()->addToolWidget(copyHolder);

    auto *contentHost = new QWidget;
    m_contentLayout = Layouts::column(contentHost);
    m_loadState = new LoadStateView(EmptyStatePreset::custom(tr("Query Not Found"), QStringLiteral("questionmark.bubble"),
                                                             tr("This entry may have been removed from your history.")),
                                    contentHost);
    // The view follows the detail resource itself. Its retry uses the cached load rather than a
    // forced refresh.
    m_loadState->setResource(m_detail);
    m_loadState->retryWithCachedLoad();

    // The load-state view is placed twice, as both the frame's gated area and its content.
    m_frame.place(m_loadState, m_loadState);

    // Only this query is reloaded, not the history.
    m_frame.bind(*m_detail, {.subtitle = ScreenFrame::Options::Subtitle::Screen});
    // A change in the refreshing flag alone doesn't trigger sync, so only the subtitle is updated
    // here to show or drop "Updating…".
    connect(m_detail, &LoadableResourceBase::isRefreshingChanged, this,
            [this] { m_frame.header()->setSubtitle(subtitle()); });
    connect(m_detail, &LoadableResourceBase::stateChanged, this, &AiQueryDetailScreen::sync);
    sync();
}

QLabel *AiQueryDetailScreen::subtitleLabel() const
{
    return m_frame.subtitleLabel();
}

QString AiQueryDetailScreen::subtitle() const
{
    // m_detail is a QPointer and reads as null once the detail object is gone. The subtitle is
    // then empty.
    if (!m_detail)
        return {};
    if (m_detail->isRefreshing())
        return tr("Updating…");
    if (const AiQueryHistoryItem *item = m_detail->state().value())
        return DateTimeFormat::format(localDate(item->createdAt()), DateTimeFormat::Kind::longDateTime);
    return {};
}

void AiQueryDetailScreen::sync()
{
    m_frame.header()->setSubtitle(subtitle());
    // With no detail or no loaded value, item is null. The Copy button is then hidden and the
    // content removed.
    const AiQueryHistoryItem *item = m_detail ? m_detail->state().value() : nullptr;
    m_copyMenu->setVisible(item != nullptr);
    if (item)
        buildCopyMenu(*item);
    // The content is rebuilt from the item on every state change. A null result leaves the content
    // area empty.
    PageSwap::replace(m_content, m_contentLayout, [this, item] { return item ? buildContent(*item) : nullptr; });
}

void AiQueryDetailScreen::buildCopyMenu(const AiQueryHistoryItem &item)
{
    // A fresh menu is built on each sync. The previous one is deleted later rather than
    // immediately, after the new one is set on the button.
    auto *menu = new QMenu(m_copyMenu);
    QAction *query = menu->addAction(tr("Copy Query"), this, [text = item.query()] { copyStringToPasteboard(text); });
    // The query and answer entries are disabled when their text is empty. Copy Call ID is always
    // enabled.
    query->setEnabled(!item.query().isEmpty());
    QAction *answer = menu->addAction(tr("Copy Answer"), this, [text = item.response()] { copyStringToPasteboard(text); });
    answer->setEnabled(!item.response().isEmpty());
    menu->addAction(tr("Copy Call ID"), this, [text = item.aiCall().callId()] { copyStringToPasteboard(text); });
    if (QMenu *old = m_copyMenu->menu())
        old->deleteLater();
    m_copyMenu->setMenu(menu);
}

QWidget *AiQueryDetailScreen::buildHeaderCard(const AiQueryHistoryItem &item)
{
    const auto call = item.aiCall();
    auto *card = new CardSurface;
    auto *row = Layouts::row(card, 14, QMargins(20, 20, 20, 20));
    row->addWidget(AiModelTile::create(call.aiModelName(), 44));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(6);
    auto *title = Labels::titled(Labels::selectable(Labels::plain(
        call.aiModelName().isEmpty() ? QStringLiteral("—") : call.aiModelName(), nullptr, QStringLiteral("aiQueryModelTitle"))));
    titles->addWidget(title);
    auto *date = Labels::plain(DateTimeFormat::format(localDate(item.createdAt()), DateTimeFormat::Kind::fullDateTime));
    date->setForegroundRole(QPalette::PlaceholderText);
    titles->addWidget(date);
    row->addLayout(titles);
    row->addStretch(1);
    row->addWidget(new OutcomeBadge(aiQueryIsSuccess(item), OutcomeBadge::Style::capsule, tr("Success"), SharedVocabulary::failed(),
                                    std::nullopt));
    row->addWidget(new CapsuleBadge(formatAiQueryDuration(call.duration()), VisualColors::secondary(),
                                    QStringLiteral("timer")));
    // The credits badge is added only when aiQueryCreditsBadge returns a widget.
    if (auto *credits = aiQueryCreditsBadge(call.credits(), tr("%1 credits")))
        row->addWidget(credits);
    return card;
}

QWidget *AiQueryDetailScreen::buildContent(const AiQueryHistoryItem &item)
{
    auto *scroll = new DashboardScroll(920);
    scroll->addSection(buildHeaderCard(item));
    // The prompt section uses plain text, while the response is shown with bash highlighting. Each
    // section has its own message for an empty value.
    scroll->addSection(new DashboardCard(std::nullopt,
                                         new AiQueryConversationSection(tr("Prompt"), item.query(),
                                                                        tr("Prompt was not stored for this entry."),
                                                                        CodeBlock::Language::plain, 240)));
    scroll->addSection(new DashboardCard(std::nullopt,
                                         new AiQueryConversationSection(tr("Response"), item.response(),
                                                                        aiQueryResponseEmptyMessage(item),
                                                                        CodeBlock::Language::bash, 520)));
    scroll->addSection(new DashboardCard(DashboardCard::Header{tr("Context")}, new AiQueryContextGrid(item)));
    return scroll;
}

#include "moc_AiQueryDetailScreen.cpp"
