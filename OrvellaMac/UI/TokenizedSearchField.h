#pragma once

#include "TokenizedSearchState.h"

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QListWidget;

// The search field of list screens: the typed tokens as removable labels, then the free text.
// Backspace in an empty text removes the last token; Return turns "key:value" words into tokens
// and runs the screen's follow-up. Suggestions show in a popup list under the field, chosen by
// mouse, or with Up/Down and Return while typing (Escape closes it); a chosen suggestion is
// appended as a token and takes the place of the typed fragment.
class TokenizedSearchField : public QWidget
{
    Q_OBJECT

public:
    explicit TokenizedSearchField(TokenizedSearchState state, QWidget *parent = nullptr);

    const TokenizedSearchState &state() const { return m_state; }
    // Replaces text and tokens (a reset, a filter handed over by another screen).
    void setState(TokenizedSearchState state);
    // Adds a token under the screen's conflict rules (context menus, links).
    void insertToken(const SearchToken &token);
    // Suggestions shown under the field for the text typed so far; none closes the popup.
    void setSuggestions(std::vector<SearchToken> suggestions);
    // Run after Return has committed the text.
    void setSubmitAction(std::function<void(TokenizedSearchState &)> action) { m_submit = std::move(action); }

    QLineEdit *lineEdit() const { return m_edit; }
    QListWidget *suggestionList() const { return m_suggestionList; }
    QStringList tokenLabels() const;

Q_SIGNALS:
    void stateChanged(const TokenizedSearchState &state);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void submit();
    void chooseSuggestion(int row);
    void showSuggestions();
    // Up, Down, Return and Escape while suggestions show; false for any other key.
    bool navigateSuggestions(const QKeyEvent &key);
    void rebuildTokens();
    QWidget *tokenChip(const SearchToken &token);

    TokenizedSearchState m_state;
    std::vector<SearchToken> m_suggestions;
    std::function<void(TokenizedSearchState &)> m_submit;
    QHBoxLayout *m_tokenRow;
    QLineEdit *m_edit;
    QListWidget *m_suggestionList;
};
