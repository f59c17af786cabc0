#pragma once

#include "PromptsContext.h"

#include "Stores/Prompts/PromptsStore.h"
#include "UI/ScreenFrame.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class ChoiceChips;
class LoadStateView;
class PromptsSessionList;
class QComboBox;
class QLineEdit;
class ScreenHeader;

// The prompts browser: the search (sent on Return, cleared at once), the client and range
// pickers, the day-grouped session list and the reading pane of the selected session. Passes on
// their requests to open a session, which its host serves. Built by the screen's store host for
// the "prompts" store.
class PromptsScreenContent : public QWidget
{
    Q_OBJECT

public:
    PromptsScreenContent(PromptsStore &store, PromptsContext context, QWidget *parent = nullptr);

    // "Codex · Last 90 Days · “auth”": the filters in force.
    QString subtitle() const;
    void resetFilters();

    QLineEdit *searchField() const { return m_search; }
    ChoiceChips *clientPicker() const { return m_client; }
    QComboBox *rangePicker() const { return m_range; }
    PromptsSessionList *sessionList() const { return m_list; }
    QWidget *readingPane() const { return m_pane; }
    LoadStateView *loadStateView() const { return m_loadState; }
    ScreenHeader *header() const { return m_frame.header(); }

Q_SIGNALS:
    void openSessionRequested(const QString &sessionId, SessionTab tab);
    void openSessionInWindowRequested(const QString &sessionId);

private:
    void apply(std::optional<QString> keyword, std::optional<PromptsClientTypeFilter> client,
               std::optional<PromptsDateRangeFilter> range);
    void syncSubtitle();
    void syncEmptyPreset();
    void followFirstSession();
    void showPane();
    void buildHeader();

    PromptsStore &m_store;
    PromptsContext m_context;
    ScreenFrame m_frame;
    QLineEdit *m_search;
    ChoiceChips *m_client;
    QComboBox *m_range;
    LoadStateView *m_loadState;
    PromptsSessionList *m_list;
    QWidget *m_paneHost;
    QPointer<QWidget> m_pane;
    std::optional<QString> m_firstId;
};
