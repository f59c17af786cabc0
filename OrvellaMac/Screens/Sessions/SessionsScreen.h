#pragma once

#include "SessionsTable.h"

#include "UI/ScreenFrame.h"
#include "UI/TokenizedSearchState.h"

#include <QWidget>

#include <optional>
#include <vector>

class ChoiceChips;
class MacRouter;
class ScreenHeader;
class TokenizedSearchField;
struct SessionsFilterSeed;

// The body of the sessions screen: every session of the account in one table, narrowed by the
// agent chips, a prompt search (sent on Return, or when the field is cleared) and a project
// or machine token. Turns what the user chose into the store's query; takes over a filter that
// another screen left on the router. Built by the screen's store host for the "sessions" store.
class SessionsScreenContent : public QWidget
{
    Q_OBJECT

public:
    SessionsScreenContent(SessionsStore &store, MacRouter &router, SessionsTable::Context tableContext,
                          QWidget *parent = nullptr);

    // The query the current choices stand for, with the store's sort.
    SessionsQuery searchQuery() const;
    // Starts applying searchQuery() to the store.
    void applySearch();
    void showProject(const SessionEdgeData &session);
    void showMachine(const SessionEdgeData &session);
    void resetFilters();
    // Takes over the router's pending filter, once: whenever the screen is shown, and at once
    // when one is left while it is shown.
    void consumePendingFilter();
    // The suggestions for the text typed so far: projects and machines of the loaded rows.
    std::vector<SearchToken> suggestions() const;
    // "12 sessions", or empty while no total is known.
    QString subtitle() const;

    SessionsTable *table() const { return m_table; }
    TokenizedSearchField *searchField() const { return m_search; }
    ChoiceChips *agentChips() const { return m_chips; }
    ScreenHeader *header() const { return m_frame.header(); }

private:
    void searchStateChanged(const TokenizedSearchState &state);
    void insertToken(const SearchToken &token);
    void updateEmptyPreset();
    void updateSubtitle();
    QCoro::Task<> loadOnShow();

    SessionsStore &m_store;
    MacRouter &m_router;
    std::optional<AgentBrand> m_scope;
    TokenizedSearchState m_lastState;
    ScreenFrame m_frame;
    TokenizedSearchField *m_search;
    ChoiceChips *m_chips;
    SessionsTable *m_table;
};

// A project token for a project identifier: labelled with the folder of a valid identifier
// ("Unknown" for an empty path), unlabelled when the identifier does not decode.
SearchToken projectTokenForIdentifier(const QString &projectId);
