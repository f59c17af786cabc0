/*
 * Shows the prompts store's loaded sessions as a list grouped into day sections, each a header
 * widget followed by one row widget per session, under a strip of totals and a 14-day sparkline.
 * rebuild recreates every item whenever the sessions' state or the keyword changes, and restores
 * the current item from m_selection; m_rebuilding keeps that restore from feeding back into
 * setSelection. syncPaging runs after each rebuild, on scrolling and on every paging signal of the
 * store. It chooses between the loading bar, an error banner, the Load More button and loading the
 * next page by itself. The selection is published to the window's focused values only while the
 * list is visible.
 */
#include "PromptsSessionList.h"

#include "Core/Narrowing.h"

#include "KeywordHighlight.h"
#include "PromptsReadingPane.h"

#include "Platform/ResourceUsagePreference.h"
#include "Stores/Prompts/PromptDayGrouping.h"
#include "Stores/Prompts/PromptsText.h"
#include "UI/Badges.h"
#include "UI/ClampedLabel.h"
#include "UI/BrandViews.h"
#include "UI/Charts/SmallCharts.h"
#include "UI/CopyButton.h"
#include "UI/CopyShortcut.h"
#include "UI/DetachedTask.h"
#include "UI/ErrorBanner.h"
#include "UI/FocusedValues.h"
#include "UI/Formatters.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/TableSupport.h"
#include "UI/VisualColors.h"
#include "UI/WhileAlive.h"
#include "UI/SharedVocabulary.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Item data role holding a session's id; header items leave it unset, so a null value marks an
// item that is not a session.
constexpr int sessionIdRole = Qt::UserRole + 1;

// A count of exactly one uses the singular text; any other count passes through countShown before
// reaching tr's plural form.
QString sessionCountText(qint64 count)
{
    return count == 1 ? PromptsSessionList::tr("%n session", nullptr, 1)
                      : PromptsSessionList::tr("%n sessions", nullptr, countShown(count));
}

QString promptCountText(qint64 count)
{
    return count == 1 ? PromptsSessionList::tr("%n prompt", nullptr, 1)
                      : PromptsSessionList::tr("%n prompts", nullptr, countShown(count));
}

// Purple and blue tints map to fixed colours; any other tint falls back to the muted colour.
DualColor iconTint(const PromptsIconStyle &style)
{
    switch (style.tint) {
    case PromptsIconStyle::Tint::purple: return DualColor::fixed(QColor::fromRgbF(0.55f, 0.47f, 0.95f));
    case PromptsIconStyle::Tint::blue: return DualColor::fixed(QColor::fromRgbF(0.23f, 0.51f, 0.96f));
    default: return VisualColors::muted();
    }
}

// Builds one session row. It shows a brand mark, or a symbol tile tinted by the icon style when
// there is no brand, then the title and start time. Below come an indented context line with the
// prompt count pushed right, and a preview only when preview text exists and is non-empty.
QWidget *sessionRow(const PromptsSessionData &session, const QString &keyword, const QLocale &locale)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("promptSessionRow"));
    auto *column = Layouts::column(row, 4, QMargins(6, 6, 6, 6));
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(8);
    if (session.brand) {
        titleLine->addWidget(new AgentBrandMark(*session.brand, 13, row));
    } else {
        const DualColor tint = iconTint(session.iconStyle());
        // The tile's background is the same tint at 12% opacity.
        titleLine->addWidget(new SymbolTile({session.iconStyle().symbol, 16, tint, tint.withOpacity(0.12), std::nullopt}, row));
    }
    QLabel *title = new ClampedLabel(PromptsText::rowTitle(session), row);
    title->setObjectName(QStringLiteral("promptSessionTitle"));
    // The Ignored horizontal policy lets the title take whatever width the icon and time leave,
    // instead of claiming its full text width.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont bold = title->font();
    bold.setWeight(QFont::DemiBold);
    title->setFont(bold);
    titleLine->addWidget(title, 1);
    titleLine->addWidget(Labels::plain(PromptsReadingPane::shortTime(session.startTime, locale), row));
    column->addLayout(titleLine);

    // The left margin of 24 indents this line past the icon column; the preview below uses the
    // same 24.
    auto *contextLine = Layouts::row(nullptr, 6, QMargins(24, 0, 0, 0));
    const QString context = PromptsText::contextLine(session);
    if (!context.isEmpty())
        contextLine->addWidget(Labels::plain(context, row));
    contextLine->addStretch(1);
    contextLine->addWidget(Labels::plain(formatGroupedInteger(qint64(session.prompts.size()), locale), row));
    column->addLayout(contextLine);

    if (const auto preview = PromptsText::previewText(session, keyword); preview && !preview->isEmpty()) {
        auto *text = new QLabel(row);
        text->setObjectName(QStringLiteral("promptPreview"));
        text->setTextFormat(Qt::RichText);
        // Two lines of the prompt: its first lines, escaped and highlighted.
        const QString clipped = preview->section(QLatin1Char('\n'), 0, 1).left(240);
        text->setText(keywordHighlightedText(clipped, keyword, Palette::color(Palette::accentAmber, row->palette())));
        text->setWordWrap(true);
        text->setContentsMargins(24, 0, 0, 0);
        column->addWidget(text);
    }
    return row;
}

// Builds a day section header: the bucket's label in bold, its date only when it differs from the
// label (otherwise an empty label), and the session and prompt counts joined by a middle dot.
QWidget *dayHeader(const PromptDayBucket &bucket)
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("promptDayHeader"));
    auto *line = Layouts::row(header, 8, QMargins(6, 10, 6, 2));
    QLabel *label = Labels::plain(bucket.label, header);
    label->setObjectName(QStringLiteral("promptDayLabel"));
    QFont bold = label->font();
    bold.setWeight(QFont::DemiBold);
    label->setFont(bold);
    line->addWidget(label);
    // The date beside the day's name is never cut; the counts give way, ending with an ellipsis
    // where the row has no room for them (longer words in other languages).
    QLabel *when = Labels::plain(bucket.when != bucket.label ? bucket.when : QString(), header,
                                 QStringLiteral("promptDayDate"));
    when->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    line->addWidget(when);
    auto *counts = new ClampedLabel(sessionCountText(qint64(bucket.sessions.size())) + QStringLiteral(" · ")
                                        + promptCountText(bucket.promptCount()),
                                    header);
    counts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(counts, 1);
    return header;
}

} // namespace

// Stacks the figure strip, the list, the loading bar and the Load More button from top to bottom;
// syncPaging later inserts the error banner just before the button.
PromptsSessionList::PromptsSessionList(PromptsStore &store, PromptsContext context, QWidget *parent)
    : QWidget(parent), m_store(store), m_context(std::move(context))
{
    setObjectName(QStringLiteral("promptsSessionList"));
    // Without a supplied modifier query, the live keyboard state is read when a double click
    // arrives.
    if (!m_context.modifiers)
        m_context.modifiers = [] { return QGuiApplication::queryKeyboardModifiers(); };
    auto *column = Layouts::column(this, 0);

    auto *strip = new QWidget(this);
    auto *stripLine = Layouts::row(strip, 18, QMargins(16, 14, 16, 14));
    m_sessionsFigure = Labels::plain(QString(), strip);
    m_sessionsFigure->setObjectName(QStringLiteral("promptsSessionsFigure"));
    m_promptsFigure = Labels::plain(QString(), strip);
    m_promptsFigure->setObjectName(QStringLiteral("promptsPromptsFigure"));
    stripLine->addWidget(m_sessionsFigure);
    stripLine->addWidget(m_promptsFigure);
    stripLine->addStretch(1);
    // The figures keep their whole texts (longer in some languages) in a narrow list: the
    // sparkline beside them gives up its width first.
    m_sparkline = new QWidget(strip);
    // The height is pinned to 32 pixels and the width is capped at 140.
    m_sparkline->setMinimumSize(0, 32);
    m_sparkline->setMaximumSize(140, 32);
    m_sparkline->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The layout is parented to the sparkline container; syncStrip empties and refills it on each
    // update.
    new QVBoxLayout(m_sparkline);
    m_sparkline->layout()->setContentsMargins(0, 0, 0, 0);
    stripLine->addWidget(m_sparkline, 1);
    column->addWidget(strip);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("promptsList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows follow the list's width: laid out once they kept it and ran past its edge.
    m_list->setResizeMode(QListView::Adjust);
    // The filter catches Return and Enter to open the selected session; see eventFilter.
    m_list->installEventFilter(this);
    // The Copy shortcut copies every prompt of the selected session, or an empty string when
    // nothing is selected.
    new CopyShortcut(m_list, [this] { return copyText(); });
    column->addWidget(m_list, 1);

    m_loading = new TableStatusBar(this);
    m_loading->setSummary(tr("Loading more sessions…"));
    m_loading->setLoading(true);
    column->addWidget(m_loading);
    m_loadMore = new QPushButton(tr("Load More"), this);
    m_loadMore->setObjectName(QStringLiteral("promptsLoadMore"));
    column->addWidget(m_loadMore);

    connect(m_loadMore, &QPushButton::clicked, this, &PromptsSessionList::loadMore);
    // Current-item changes made by rebuild or setSelection are ignored, as are header items, so
    // only changes the user makes reach setSelection.
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (m_rebuilding || !item || item->data(sessionIdRole).isNull())
            return;
        setSelection(item->data(sessionIdRole).toString());
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        const auto session = sessionAt(item);
        if (!session)
            return;
        // Alt with a double click opens the session in its own window; a plain double click asks
        // to open it on the summary tab.
        if (m_context.modifiers() & Qt::AltModifier) {
            Q_EMIT openInWindowRequested(session->sessionId);
        } else {
            openSession(*session);
        }
    });
    connect(m_list, &QListWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        const auto session = sessionAt(m_list->itemAt(position));
        if (!session)
            return;
        // The menu is owned here and destroyed as soon as exec returns.
        const std::unique_ptr<QMenu> menu(contextMenu(*session, this));
        menu->exec(m_list->viewport()->mapToGlobal(position));
    });
    // Scrolling re-checks whether the last row has come into view, and that check is what triggers
    // automatic paging.
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &PromptsSessionList::syncPaging);
    auto &sessions = store.sessions();
    // Any change of the sessions' load state rebuilds every row.
    connect(&sessions, &LoadableResourceBase::stateChanged, this, &PromptsSessionList::rebuild);
    connect(&sessions, &PagedResourceBase::nextCursorChanged, this, &PromptsSessionList::syncPaging);
    connect(&sessions, &PagedResourceBase::isLoadingMoreChanged, this, &PromptsSessionList::syncPaging);
    connect(&sessions, &PagedResourceBase::loadMoreErrorChanged, this, &PromptsSessionList::syncPaging);
    connect(&store, &PromptsStore::summaryChanged, this, &PromptsSessionList::syncStrip);
    connect(&store, &PromptsStore::keywordChanged, this, &PromptsSessionList::rebuild);
    if (m_context.resourceUsage)
        connect(m_context.resourceUsage, &ResourceUsagePreference::prefersReducedResourcesChanged, this,
                &PromptsSessionList::syncPaging);
    rebuild();
}

// Clears and recreates all items from the loaded sessions, grouped by day relative to now; with no
// loaded value, the list stays empty. Header items are enabled but not selectable, so only session
// rows can become current.
void PromptsSessionList::rebuild()
{
    // This flag guards the currentItemChanged handler, because both clear and setCurrentItem emit
    // that signal and must not rewrite m_selection.
    m_rebuilding = true;
    m_list->clear();
    const auto *loaded = m_store.sessions().state().value();
    if (loaded) {
        for (const PromptDayBucket &bucket : PromptDayGrouping::buckets(*loaded, QDateTime::currentDateTime(), locale())) {
            auto *headerItem = new QListWidgetItem(m_list);
            headerItem->setFlags(Qt::ItemIsEnabled);
            QWidget *header = dayHeader(bucket);
            // The width of 0 in the size hint leaves the width to the list's Adjust resize mode;
            // only the height comes from the widget.
            headerItem->setSizeHint(QSize(0, header->sizeHint().height()));
            m_list->setItemWidget(headerItem, header);
            for (const PromptsSessionData &session : bucket.sessions) {
                auto *item = new QListWidgetItem(m_list);
                item->setData(sessionIdRole, session.id);
                QWidget *row = sessionRow(session, m_store.keyword(), locale());
                item->setSizeHint(QSize(0, row->sizeHint().height()));
                m_list->setItemWidget(item, row);
                // Restores the selection across rebuilds by id. If the selected session is no
                // longer loaded, m_selection is kept but no item becomes current.
                if (m_selection == session.id)
                    m_list->setCurrentItem(item);
            }
        }
    }
    m_rebuilding = false;
    syncStrip();
    syncPaging();
}

// Fills the totals from the store's summary when there is one. Without a summary, the sessions
// figure falls back to the number loaded and the prompts figure shows 0. The sparkline is rebuilt
// from the loaded sessions' start times, counted per day by dailyCounts. It is left empty when
// every day's count is 0.
void PromptsSessionList::syncStrip()
{
    const auto *loaded = m_store.sessions().state().value();
    const qint64 loadedCount = loaded ? qint64(loaded->size()) : 0;
    const auto &summary = m_store.summary();
    m_sessionsFigure->setText(tr("%1 Sessions").arg(formatGroupedInteger(summary ? summary->totalSessions : loadedCount, locale())));
    m_promptsFigure->setText(tr("%1 Prompts").arg(formatGroupedInteger(summary ? summary->totalPrompts : 0, locale())));
    std::vector<QDateTime> starts;
    if (loaded) {
        for (const PromptsSessionData &session : *loaded)
            starts.push_back(session.startTime);
    }
    const auto counts = PromptsText::dailyCounts(starts, QDateTime::currentDateTime());
    // Removes and deletes the previous chart, so repeated calls never stack charts.
    while (QLayoutItem *item = m_sparkline->layout()->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (std::any_of(counts.begin(), counts.end(), [](int count) { return count > 0; })) {
        QList<double> values(counts.begin(), counts.end());
        auto *chart = new Sparkline(values, VisualColors::amber(), false, m_sparkline);
        chart->setToolTip(tr("Sessions per day, last 14 days (loaded sessions)"));
        m_sparkline->layout()->addWidget(chart);
    }
}

// Shows the loading bar while a further page loads and no error is pending. An error creates a
// single banner, kept while the error lasts, whose retry loads the next page again and whose
// dismiss clears the error. Once the error is cleared, the banner is deleted.
void PromptsSessionList::syncPaging()
{
    const auto &sessions = m_store.sessions();
    const bool hasNext = sessions.nextCursor().has_value();
    const bool failed = sessions.loadMoreError().has_value();
    m_loading->setVisible(sessions.isLoadingMore() && !failed);
    if (failed && !m_banner) {
        // The banner's callbacks may outlive this list, so they hold a guarded pointer and do
        // nothing once the list is gone.
        QPointer<PromptsSessionList> self(this);
        m_banner = new ErrorBanner(
            sessions.loadMoreError()->message(),
            [self]() -> QCoro::Task<> {
                if (self)
                    co_await self->m_store.sessions().loadMore();
            },
            [self] {
                if (self)
                    self->m_store.sessions().setLoadMoreError(std::nullopt);
            },
            this);
        m_banner->setContentsMargins(8, 8, 8, 8);
        // Inserted before the last layout item, the Load More button, so the banner sits between
        // the loading bar and the button.
        static_cast<QVBoxLayout *>(layout())->insertWidget(layout()->count() - 1, m_banner);
    } else if (!failed) {
        // m_banner is a QPointer, so deleting the banner clears it, and deleting a null banner
        // does nothing.
        delete m_banner;
    }
    const bool reduced = m_context.resourceUsage && m_context.resourceUsage->prefersReducedResources();
    // The end of the list loads the next page by itself, unless the system asks to save
    // resources; then "Load More" offers it.
    m_loadMore->setVisible(hasNext && reduced && !failed && !sessions.isLoadingMore());
    // Pages load by themselves only when a next page exists, nothing is loading or failed,
    // resources are not reduced, and the list is shown with rows. The load's signals call back
    // here, so pages keep coming while the end stays in view.
    if (hasNext && !reduced && !failed && !sessions.isLoadingMore() && m_list->isVisible() && m_list->count() > 0) {
        // The end of the list is in view: its last row lies inside the viewport.
        const QRect last = m_list->visualItemRect(m_list->item(m_list->count() - 1));
        if (last.isValid() && last.intersects(m_list->viewport()->rect()))
            loadMore();
    }
}

// Fires the next-page load as a detached task through whileAlive on the store, so the list does
// not wait for it.
void PromptsSessionList::loadMore()
{
    startDetached(whileAlive(&m_store, [](PromptsStore &store) { return store.sessions().loadMore(); }));
}

// Does nothing when the id is unchanged. Otherwise it stores the id and makes the matching row
// current under the rebuild guard, so the change handler does not re-enter. It then publishes the
// selection and emits selectionChanged. An id that is nullopt or not loaded leaves the current
// item as it was.
void PromptsSessionList::setSelection(const std::optional<QString> &id)
{
    if (m_selection == id)
        return;
    m_selection = id;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (id && item->data(sessionIdRole).toString() == *id && m_list->currentItem() != item) {
            m_rebuilding = true;
            m_list->setCurrentItem(item);
            m_rebuilding = false;
        }
    }
    publishSelectedSession();
    Q_EMIT selectionChanged();
}

void PromptsSessionList::publishSelectedSession()
{
    // Until the list is in its window, the value would land on the wrong window.
    if (!isVisible())
        return;
    // Publishes nullopt when the selected id is not among the loaded sessions.
    const auto session = selectedSession();
    FocusedValues::of(this)->publishSelectedSession(
        this, session ? std::optional(SelectedSessionValue{session->sessionId}) : std::nullopt);
}

void PromptsSessionList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    publishSelectedSession();
}

void PromptsSessionList::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Only a hide the application causes withdraws the value; a spontaneous hide from the window
    // system keeps it.
    if (!event->spontaneous())
        FocusedValues::of(this)->withdrawSelectedSession(this);
}

// Null items and header items give nullopt; a session row resolves to the loaded session with its
// id, or nullopt if that session is no longer loaded.
std::optional<PromptsSessionData> PromptsSessionList::sessionAt(QListWidgetItem *item) const
{
    if (!item || item->data(sessionIdRole).isNull())
        return std::nullopt;
    return loadedSession(item->data(sessionIdRole).toString());
}

std::optional<PromptsSessionData> PromptsSessionList::selectedSession() const
{
    return m_selection ? loadedSession(*m_selection) : std::nullopt;
}

// Searches the loaded sessions by id in order and returns a copy of the first match.
std::optional<PromptsSessionData> PromptsSessionList::loadedSession(const QString &id) const
{
    if (const auto *loaded = m_store.sessions().state().value()) {
        for (const PromptsSessionData &session : *loaded) {
            if (session.id == id)
                return session;
        }
    }
    return std::nullopt;
}

void PromptsSessionList::openSession(const PromptsSessionData &session)
{
    // A plain open always targets the summary tab.
    Q_EMIT openRequested(session.sessionId, SessionTab::summary);
}

QMenu *PromptsSessionList::contextMenu(const PromptsSessionData &session, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    // The guarded pointer makes the Open action do nothing if the list is gone by the time it
    // fires.
    QPointer<PromptsSessionList> self(this);
    menu->addAction(tr("Open Session"), this, [self, session] {
        if (self)
            self->openSession(session);
    });
    menu->addAction(SharedVocabulary::openInNewWindow(), this,
                    [this, id = session.sessionId] { Q_EMIT openInWindowRequested(id); });
    menu->addSeparator();
    // The session is captured by value, so the copied text is the session as it was when the menu
    // was built.
    menu->addAction(tr("Copy All Prompts"), this, [session] { copyStringToPasteboard(PromptsText::allPromptsText(session)); });
    return menu;
}

QString PromptsSessionList::copyText() const
{
    const auto session = selectedSession();
    return session ? PromptsText::allPromptsText(*session) : QString();
}

// Finds headers by their widget's object name and reads their promptDayLabel child; session rows
// carry a different name and are skipped.
QStringList PromptsSessionList::sectionTitles() const
{
    QStringList titles;
    for (int i = 0; i < m_list->count(); ++i) {
        if (auto *header = m_list->itemWidget(m_list->item(i)); header && header->objectName() == QLatin1String("promptDayHeader"))
            titles << header->findChild<QLabel *>(QStringLiteral("promptDayLabel"))->text();
    }
    return titles;
}

// Return or Enter on the list opens the selected session (in a new window with Alt) and is
// consumed even when nothing is selected; every other event passes through.
bool PromptsSessionList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (const auto session = selectedSession()) {
                if (key->modifiers() & Qt::AltModifier) {
                    Q_EMIT openInWindowRequested(session->sessionId);
                } else {
                    openSession(*session);
                }
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_PromptsSessionList.cpp"
