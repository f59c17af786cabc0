/*
 * Shows one query's detail resource as an inspector. sync rebuilds the single child view on each
 * state change of the detail, choosing a skeleton, an error view with a retry, a not-found view or
 * the full pane. The detail is held by a QPointer, so once it is destroyed the inspector stays
 * blank. buildPane assembles a header with the outcome and credits badges, the prompt, response
 * and context sections, and a footer whose Copy Answer copies the response captured when the pane
 * was built.
 */
#include "AiQueryInspector.h"

#include "AiQueryViews.h"

#include "Core/DateTimeFormat.h"
#include "Stores/ServiceDates.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/CopyButton.h"
#include "UI/ErrorStateView.h"
#include "UI/FirstShowLoad.h"
#include "UI/InspectorPane.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/Layouts.h"
#include "UI/VisualColors.h"
#include "UI/WhileAlive.h"
#include "UI/SharedVocabulary.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>

namespace {

QString inspectorDate(double milliseconds)
{
    // Epoch milliseconds are converted to local time before being formatted as a medium date and
    // time.
    const QDateTime date = dateFromEpochMilliseconds(milliseconds).toLocalTime();
    return DateTimeFormat::format(date, DateTimeFormat::Kind::mediumDateTime);
}

} // namespace

AiQueryInspector::AiQueryInspector(AiQueryHistoryStore::Detail &detail, QWidget *parent)
    : QWidget(parent), m_detail(&detail)
{
    setObjectName(QStringLiteral("aiQueryInspector"));
    m_layout = Layouts::column(this);
    connect(&detail, &LoadableResourceBase::stateChanged, this, &AiQueryInspector::sync);
    // FirstShowLoad is handed the detail, and the first sync runs at once so that the current
    // state shows before any signal.
    new FirstShowLoad(this, &detail);
    sync();
}

void AiQueryInspector::sync()
{
    // The previous view is deleted first; m_view is a QPointer, so it is null if that view is
    // already gone, and deleting null does nothing.
    delete m_view;
    // With the detail destroyed, the old view is already removed and nothing replaces it.
    if (!m_detail)
        return;
    const auto &state = m_detail->state();
    QWidget *view = nullptr;
    switch (state.kind()) {
    case PageStateKind::Loading:
        view = new InspectorSkeleton;
        break;
    case PageStateKind::Error: {
        view = new ErrorStateView(tr("Couldn't Load"), state.errorMessage(),
                                  whileAlive(m_detail.data(), [](auto &detail) { return detail.loadCached(); }));
        break;
    }
    case PageStateKind::Empty:
        view = new ContentUnavailableView(tr("Query Not Found"), QStringLiteral("questionmark.bubble"), std::nullopt);
        break;
    case PageStateKind::Loaded:
        view = buildPane(*state.value());
        break;
    }
    m_view = view;
    m_layout->addWidget(view);
}

QWidget *AiQueryInspector::buildPane(const AiQueryHistoryItem &item)
{
    const auto call = item.aiCall();
    auto *metrics = new QWidget;
    auto *metricsLayout = Layouts::row(metrics, 6);
    metricsLayout->addWidget(new OutcomeBadge(aiQueryIsSuccess(item), OutcomeBadge::Style::capsule, tr("Success"),
                                              SharedVocabulary::failed(), std::nullopt));
    if (auto *credits = aiQueryCreditsBadge(call.credits(), tr("%1 credits")))
        metricsLayout->addWidget(credits);
    metricsLayout->addStretch(1);
    const DualColor indigo = DualColor::from(Palette::accentIndigo);
    auto *icon = new SymbolTile(SymbolTileSpec{QStringLiteral("sparkles"), 28, indigo, indigo.withOpacity(0.15), {}});
    auto *header = new InspectorHeader(tr("Query"), inspectorDate(item.createdAt()), false, icon, metrics);

    auto *footer = new QWidget;
    auto *footerLayout = Layouts::row(footer, 8);
    m_copyAnswer = new QPushButton(tr("Copy Answer"));
    m_copyAnswer->setObjectName(QStringLiteral("copyAnswerButton"));
    // The button is disabled for an empty response. The response is captured by value when the
    // pane is built, and a later state change rebuilds the whole pane.
    m_copyAnswer->setEnabled(!item.response().isEmpty());
    const QString response = item.response();
    connect(m_copyAnswer, &QPushButton::clicked, this, [response] { copyStringToPasteboard(response); });
    m_openDetails = new QPushButton(tr("Open Details"));
    m_openDetails->setObjectName(QStringLiteral("openDetailsButton"));
    connect(m_openDetails, &QPushButton::clicked, this, &AiQueryInspector::openDetailsRequested);
    footerLayout->addWidget(m_copyAnswer);
    footerLayout->addStretch(1);
    footerLayout->addWidget(m_openDetails);

    auto *pane = new InspectorPane(header, footer);
    // Prompt and response use different highlighting and height caps (180 and 320); an empty text
    // shows the given message instead.
    pane->addSection(new AiQueryConversationSection(tr("Prompt"), item.query(), tr("Prompt was not stored for this entry."),
                                                    CodeBlock::Language::plain, 180));
    pane->addSection(new AiQueryConversationSection(tr("Response"), item.response(), aiQueryResponseEmptyMessage(item),
                                                    CodeBlock::Language::bash, 320));
    pane->addSection(new InspectorSection(tr("Context"), new AiQueryContextGrid(item)));
    return pane;
}

#include "moc_AiQueryInspector.cpp"
