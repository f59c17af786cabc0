#pragma once

#include <QPointer>
#include "MenuToolButton.h"
#include <QUrl>

#include <optional>

class QMenu;
class UrlOpener;

// The toolbar menu that copies or opens the web page of the item a screen shows, followed by
// the screen's own items, and that publishes the page's link for the Edit menu's "Copy Link".
// On Linux there is no system share sheet: the menu copies the link and opens it in the browser.
class ShareMenu : public MenuToolButton
{
    Q_OBJECT

public:
    // `siteHost` names the web site in "Open on <host>".
    ShareMenu(UrlOpener &opener, QString siteHost, QWidget *parent = nullptr);

    void setWebUrl(std::optional<QUrl> url);
    std::optional<QUrl> webUrl() const { return m_url; }
    // The screen's own items, after a divider.
    void setExtraActions(const QList<QAction *> &actions);

    QMenu *shareMenu() const { return m_menu; }

    // "Copy Link" and "Open on <host>" for `url`, as this menu offers them, added to any menu
    // (a table row's, for one). A null `opener` leaves the page unopened.
    static void addLinkItems(QMenu *menu, const QUrl &url, UrlOpener *opener, const QString &siteHost);

protected:
    bool event(QEvent *event) override;

private:
    void retranslateUi();
    void rebuild();
    void publish();

    UrlOpener &m_opener;
    QString m_siteHost;
    QMenu *m_menu;
    std::optional<QUrl> m_url;
    QList<QPointer<QAction>> m_extra;
};
