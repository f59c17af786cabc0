#pragma once

#include "Stores/AiHistory/AiQueryHistoryStore.h"
#include "UI/ListScreenContext.h"
#include "UI/ScreenFrame.h"

#include <QPointer>
#include <QWidget>

class LoadStateView;
class QLabel;
class QToolButton;
class QVBoxLayout;
class ScreenHeader;

// One AI query in full: the model and outcome, the prompt, the answer and the context it was
// made in, with a Copy menu and Refresh. Shows the store's detail resource of the query, which
// the history page and its inspector share.
class AiQueryDetailScreen : public QWidget
{
    Q_OBJECT

public:
    AiQueryDetailScreen(AiQueryHistoryStore &store, qint64 id, const ListScreenContext &context = {},
                        QWidget *parent = nullptr);

    // "Updating…" while refreshing, the query's date once loaded, else empty.
    QString subtitle() const;
    QLabel *subtitleLabel() const;
    ScreenHeader *header() const { return m_frame.header(); }
    LoadStateView *loadStateView() const { return m_loadState; }
    // The toolbar's "Copy" menu button; hidden unless the query is loaded.
    QToolButton *copyMenuButton() const { return m_copyMenu; }
    QWidget *content() const { return m_content; }

private:
    void sync();
    QWidget *buildContent(const AiQueryHistoryItem &item);
    QWidget *buildHeaderCard(const AiQueryHistoryItem &item);
    void buildCopyMenu(const AiQueryHistoryItem &item);

    QPointer<AiQueryHistoryStore::Detail> m_detail;
    ScreenFrame m_frame;
    QToolButton *m_copyMenu;
    LoadStateView *m_loadState;
    QVBoxLayout *m_contentLayout;
    QPointer<QWidget> m_content;
};
