#pragma once

#include "Stores/AiHistory/AiQueryHistoryStore.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>


class QVBoxLayout;

// The AI query history's inspector for the one selected row: the query's outcome, prompt,
// answer and context from its detail resource, "Copy Answer" and "Open Details". Loads the
// detail when shown unless it is loaded; keeps no state of its own.
class AiQueryInspector : public QWidget
{
    Q_OBJECT

public:
    explicit AiQueryInspector(AiQueryHistoryStore::Detail &detail, QWidget *parent = nullptr);

    QWidget *currentView() const { return m_view; }
    QPushButton *copyAnswerButton() const { return m_copyAnswer; }
    QPushButton *openDetailsButton() const { return m_openDetails; }

Q_SIGNALS:
    // "Open Details": the query's detail page.
    void openDetailsRequested();

private:
    void sync();
    QWidget *buildPane(const AiQueryHistoryItem &item);

    QPointer<AiQueryHistoryStore::Detail> m_detail;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_view;
    QPointer<QPushButton> m_copyAnswer;
    QPointer<QPushButton> m_openDetails;
};
