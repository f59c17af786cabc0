#pragma once

#include "PromptsContext.h"

#include "App/Navigation/SessionTab.h"
#include "Stores/Prompts/PromptsStore.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class ErrorBanner;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;
class TableStatusBar;

// The left column of the prompts browser: the totals with a 14-day sparkline, then the loaded
// sessions in day sections, paging as the end comes into view (or through "Load More" while
// the system asks for reduced resource use), with menus to open a session or copy its prompts.
// Opening a session, here or in a window, it asks its screen for.
class PromptsSessionList : public QWidget
{
    Q_OBJECT

public:
    PromptsSessionList(PromptsStore &store, PromptsContext context, QWidget *parent = nullptr);

    const std::optional<QString> &selection() const { return m_selection; }
    void setSelection(const std::optional<QString> &id);
    std::optional<PromptsSessionData> selectedSession() const;
    // The menu of a session; the caller owns it.
    QMenu *contextMenu(const PromptsSessionData &session, QWidget *parent);
    void openSession(const PromptsSessionData &session);
    // The Copy command's text: every prompt of the selected session.
    QString copyText() const;

    QPushButton *loadMoreButton() const { return m_loadMore; }
    // The section headers' texts, in order.
    QStringList sectionTitles() const;

Q_SIGNALS:
    void selectionChanged();
    void openRequested(const QString &sessionId, SessionTab tab);
    void openInWindowRequested(const QString &sessionId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void rebuild();
    void syncStrip();
    void syncPaging();
    void loadMore();
    std::optional<PromptsSessionData> sessionAt(QListWidgetItem *item) const;
    std::optional<PromptsSessionData> loadedSession(const QString &id) const;
    // The selected session for the window's "Open in New Window".
    void publishSelectedSession();

    PromptsStore &m_store;
    PromptsContext m_context;
    std::optional<QString> m_selection;
    QLabel *m_sessionsFigure;
    QLabel *m_promptsFigure;
    QWidget *m_sparkline;
    QListWidget *m_list;
    TableStatusBar *m_loading;
    QPointer<ErrorBanner> m_banner;
    QPushButton *m_loadMore;
    bool m_rebuilding = false;
};
