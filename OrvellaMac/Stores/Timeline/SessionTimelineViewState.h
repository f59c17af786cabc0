#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

// What the Timeline tab reads and writes but does not own: the selected row's id, the ids of
// collapsed turns, the search text and a prompt to bring into view. Its creator (the session's
// workspace) keeps it, so leaving the tab and coming back finds the same table. Each setter
// announces only a change.
class SessionTimelineViewState : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    std::optional<QString> selection() const { return m_selection; }
    void setSelection(std::optional<QString> selection);

    QSet<QString> collapsed() const { return m_collapsed; }
    void setCollapsed(QSet<QString> collapsed);

    QString search() const { return m_search; }
    void setSearch(const QString &search);

    std::optional<QString> focusPromptId() const { return m_focusPromptId; }
    void setFocusPromptId(std::optional<QString> promptId);

Q_SIGNALS:
    void selectionChanged();
    void collapsedChanged();
    void searchChanged();
    void focusPromptIdChanged();

private:
    std::optional<QString> m_selection;
    QSet<QString> m_collapsed;
    QString m_search;
    std::optional<QString> m_focusPromptId;
};
