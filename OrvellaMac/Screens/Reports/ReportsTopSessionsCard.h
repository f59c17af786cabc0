#pragma once

#include <QJsonValue>
#include <QWidget>

#include <optional>

class QListWidget;
class QPushButton;

// A report's sessions that used the most tokens, from the report's JSON text; the selected row
// is the card's selected session, which "Open in New Window" asks to open in a session window.
class ReportsTopSessionsCard : public QWidget
{
    Q_OBJECT

public:
    struct Session
    {
        QString sessionId;
        qint64 tokens = 0;
        double cost = 0;
        bool operator==(const Session &) const = default;
    };

    // Entries without a session id are left out; anything that is not a list gives none.
    static std::vector<Session> sessions(const std::optional<QJsonValue> &decoded);

    explicit ReportsTopSessionsCard(std::vector<Session> sessions, QWidget *parent = nullptr);

    std::optional<Session> selectedSession() const;
    QListWidget *list() const { return m_list; }
    QPushButton *openInNewWindowButton() const { return m_open; }

Q_SIGNALS:
    void selectedSessionChanged();
    void openWindowRequested(const QString &sessionId);

private:
    std::vector<Session> m_sessions;
    QListWidget *m_list;
    QPushButton *m_open;
};
