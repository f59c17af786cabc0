#pragma once

#include "App/Navigation/SessionTab.h"
#include "Stores/Prompts/PromptsSessionData.h"

#include <QWidget>

#include <optional>

class QBoxLayout;
class QLabel;
class QPushButton;

// The reading pane of the prompts browser: the selected session's header with its open
// actions, which it asks its screen for, then its prompts as a numbered thread in time order,
// the keyword highlighted.
class PromptsReadingPane : public QWidget
{
    Q_OBJECT

public:
    PromptsReadingPane(std::optional<PromptsSessionData> session, QString keyword, QWidget *parent = nullptr);

    // "app · studio · Dec 13, 4:04 PM · 3 prompts".
    static QString factsLine(const PromptsSessionData &session, const QLocale &locale);
    // "4:04 PM": the hour and minute of a prompt or session in the locale's short time.
    static QString shortTime(const QDateTime &moment, const QLocale &locale);

    // The header's open actions: beside the title where the pane has room, else under it.
    QWidget *headerActions() const { return m_actions; }

Q_SIGNALS:
    void openRequested(const QString &sessionId, SessionTab tab);
    void openInWindowRequested(const QString &sessionId);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QBoxLayout *m_headerFlow = nullptr;
    QWidget *m_actions = nullptr;
};
