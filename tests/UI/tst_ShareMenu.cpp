/*
 * Checks ShareMenu, a tool button built with a UrlOpener and a host name, holding a menu of share
 * actions for the current web URL. Without a URL the menu holds only a disabled Copy Link. With
 * one, it copies to the clipboard, opens through the opener, lists extra actions after a
 * separator, and publishes a copy-link action in the window's FocusedValues while it is shown.
 * RecordingOpener records each URL it is asked to open.
 */
#include "Platform/UrlOpener.h"
#include "UI/FocusedValues.h"
#include "UI/ShareMenu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

namespace {
class RecordingOpener : public UrlOpener
{
public:
    QList<QUrl> opened;
    // Records the URL instead of opening it and always reports success, so triggering an action
    // never leaves the test.
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
};

// Flattens the menu to its texts, writing --- for each separator, so a whole layout compares as
// one list.
QStringList itemTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("---") : action->text());
    return texts;
}
} // namespace

class tst_ShareMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The control reads "Share" beside its symbol, not a bare symbol.
    void showsItsLabel()
    {
        QWidget window;
        RecordingOpener opener;
        auto *share = new ShareMenu(opener, QStringLiteral("orvella.dev"), &window);
        window.show();
        QCOMPARE(share->text(), QStringLiteral("Share"));
        QCOMPARE(share->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QVERIFY(!share->icon().isNull());
        // The size hint has to exceed the text width plus the icon width, leaving room for both
        // side by side.
        QVERIFY(share->sizeHint().width() > share->fontMetrics().horizontalAdvance(share->text()) + share->iconSize().width());
    }

    void withoutPageOnlyDisabledCopyLink()
    {
        QWidget window;
        RecordingOpener opener;
        auto *share = new ShareMenu(opener, QStringLiteral("orvella.dev"), &window);
        window.show();
        share->setWebUrl(std::nullopt);
        QCOMPARE(itemTexts(share->shareMenu()), QStringList{QStringLiteral("Copy Link")});
        QVERIFY(!share->shareMenu()->actions().front()->isEnabled());
        // With no page, nothing is published for the window's copy-link command.
        QVERIFY(!FocusedValues::of(&window)->copyLinkAction());
    }

    void withPageCopiesOpensAndPublishes()
    {
        QWidget window;
        RecordingOpener opener;
        auto *share = new ShareMenu(opener, QStringLiteral("orvella.dev"), &window);
        window.show();
        const QUrl url(QStringLiteral("https://orvella.dev/sessions/42?tab=summary"));
        share->setWebUrl(url);
        QAction extra(QStringLiteral("Export Image…"));
        share->setExtraActions({&extra});
        // Fixed order: the two link actions, then a separator, then the extras.
        QCOMPARE(itemTexts(share->shareMenu()), (QStringList{QStringLiteral("Copy Link"), QStringLiteral("Open on orvella.dev"),
                                                             QStringLiteral("---"), QStringLiteral("Export Image…")}));

        // The clipboard is seeded first, so the check below passes only if Copy Link wrote to it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        share->shareMenu()->actions().at(0)->trigger();
        // The whole URL is copied, query included.
        QCOMPARE(QGuiApplication::clipboard()->text(), url.toString());
        share->shareMenu()->actions().at(1)->trigger();
        QCOMPARE(opener.opened, QList<QUrl>{url});
        // While the button is shown, the window's focused values hold a copy-link action carrying
        // this URL.
        QCOMPARE(FocusedValues::of(&window)->copyLinkAction()->url, url);

        // Hiding the button withdraws what it published.
        share->hide();
        QVERIFY(!FocusedValues::of(&window)->copyLinkAction());
    }
};

QTEST_MAIN(tst_ShareMenu)
#include "tst_ShareMenu.moc"
