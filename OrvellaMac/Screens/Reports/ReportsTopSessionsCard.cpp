/*
 * Lists a report's sessions with the most tokens and lets one be opened in its own window.
 * sessions() parses the decoded JSON into rows, and the constructor lists them beside an open
 * button that starts disabled. Each selection change enables or disables the button, publishes the
 * selected session to the window's focused values and emits selectedSessionChanged.
 */
#include "ReportsTopSessionsCard.h"

#include "Core/Narrowing.h"
#include "UI/FocusedValues.h"
#include "UI/Formatters.h"
#include "UI/Layouts.h"
#include "UI/SharedVocabulary.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

std::vector<ReportsTopSessionsCard::Session> ReportsTopSessionsCard::sessions(const std::optional<QJsonValue> &decoded)
{
    std::vector<Session> result;
    if (!decoded || !decoded->isArray())
        return result;
    for (const QJsonValue &entry : decoded->toArray()) {
        // An entry that is not an object gives an empty object, so its id is empty and it is
        // skipped.
        const QJsonObject object = entry.toObject();
        const QString id = object.value(QStringLiteral("sessionId")).toString();
        if (id.isEmpty())
            continue;
        // Missing or non-numeric tokens and cost become 0.
        result.push_back(Session{id, object.value(QStringLiteral("tokens")).toInteger(),
                                 object.value(QStringLiteral("cost")).toDouble()});
    }
    return result;
}

ReportsTopSessionsCard::ReportsTopSessionsCard(std::vector<Session> sessions, QWidget *parent)
    : QWidget(parent), m_sessions(std::move(sessions))
{
    setObjectName(QStringLiteral("reportsTopSessionsCard"));
    auto *column = Layouts::column(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("topSessionsList"));
    for (const Session &session : m_sessions) {
        // Each row shows the id's first eight characters, the compact token count and the cost;
        // the count passed to tr chooses the plural form.
        m_list->addItem(tr("%1  ·  %2 tokens  ·  %3", nullptr, countShown(session.tokens))
                            .arg(session.sessionId.left(8), formatCompactCount(session.tokens),
                                 formatCostUSD(session.cost)));
    }
    // About 30 pixels per row plus 8, with one row's height when the list is empty: 3 sessions
    // give 98.
    m_list->setMaximumHeight(30 * int(std::max<size_t>(1, m_sessions.size())) + 8);
    column->addWidget(m_list);
    m_open = new QPushButton(SharedVocabulary::openInNewWindow(), this);
    m_open->setObjectName(QStringLiteral("openInNewWindowButton"));
    // Stays disabled until a row is selected.
    m_open->setEnabled(false);
    column->addWidget(m_open, 0, Qt::AlignRight);
    // The selection, not the current row: the first row is current before anything is chosen,
    // so choosing it changes no current row.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        const std::optional<Session> session = selectedSession();
        m_open->setEnabled(session.has_value());
        // The window's menus ("Open in New Window", the Session menu) act on it too.
        FocusedValues::of(this)->publishSelectedSession(
            this, session ? std::optional(SelectedSessionValue{session->sessionId}) : std::nullopt);
        Q_EMIT selectedSessionChanged();
    });
    // A click with nothing selected emits nothing.
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (const std::optional<Session> session = selectedSession())
            Q_EMIT openWindowRequested(session->sessionId);
    });
}

// Rows were added in the order of m_sessions, so a row number is an index into it.
std::optional<ReportsTopSessionsCard::Session> ReportsTopSessionsCard::selectedSession() const
{
    const QList<QListWidgetItem *> selected = m_list->selectedItems();
    // Only the first selected item counts; no selection gives row -1, which yields nothing.
    const int row = selected.isEmpty() ? -1 : m_list->row(selected.front());
    if (row < 0 || row >= int(m_sessions.size()))
        return std::nullopt;
    return m_sessions[size_t(row)];
}

#include "moc_ReportsTopSessionsCard.cpp"
