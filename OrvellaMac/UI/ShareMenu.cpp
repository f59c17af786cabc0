#include "ShareMenu.h"

#include "FocusedValues.h"
#include "SymbolIcon.h"
#include "Platform/UrlOpener.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>

ShareMenu::ShareMenu(UrlOpener &opener, QString siteHost, QWidget *parent)
    : MenuToolButton(parent)
    , m_opener(opener)
    , m_siteHost(std::move(siteHost))
    , m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("shareMenu"));
    setIcon(SymbolIcon::icon(QStringLiteral("square.and.arrow.up")));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setPopupMode(QToolButton::InstantPopup);
    setMenu(m_menu);
    retranslateUi();
}

void ShareMenu::retranslateUi()
{
    setText(tr("Share"));
    setToolTip(tr("Share"));
    rebuild();
}

void ShareMenu::setWebUrl(std::optional<QUrl> url)
{
    m_url = std::move(url);
    rebuild();
    publish();
}

void ShareMenu::setExtraActions(const QList<QAction *> &actions)
{
    m_extra.clear();
    for (QAction *action : actions)
        m_extra.append(action);
    rebuild();
}

void ShareMenu::rebuild()
{
    m_menu->clear();
    QAction *copy = m_menu->addAction(tr("Copy Link"));
    copy->setObjectName(QStringLiteral("copyLinkItem"));
    if (m_url) {
        const QUrl url = *m_url;
        connect(copy, &QAction::triggered, this, [url] {
            QGuiApplication::clipboard()->setText(url.toString(QUrl::FullyEncoded));
        });
        QAction *open = m_menu->addAction(tr("Open on %1").arg(m_siteHost));
        open->setObjectName(QStringLiteral("openOnWebItem"));
        connect(open, &QAction::triggered, this, [this, url] { m_opener.openUrl(url); });
    } else {
        copy->setEnabled(false);
    }
    if (!m_extra.isEmpty()) {
        m_menu->addSeparator();
        for (const QPointer<QAction> &action : std::as_const(m_extra)) {
            if (action)
                m_menu->addAction(action);
        }
    }
}

void ShareMenu::publish()
{
    if (!isVisible())
        return;
    FocusedValues *values = FocusedValues::of(this);
    if (m_url)
        values->publishCopyLinkAction(this, CopyLinkCommandAction{*m_url});
    else
        values->withdrawCopyLinkAction(this);
}

bool ShareMenu::event(QEvent *event)
{
    if (event->type() == QEvent::Show)
        publish();
    else if (event->type() == QEvent::Hide)
        FocusedValues::of(this)->withdrawCopyLinkAction(this);
    else if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    return MenuToolButton::event(event);
}

#include "moc_ShareMenu.cpp"
