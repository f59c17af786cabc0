#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QUrl>

class BrowserOpener;
class MenuFocusedValues;
class QClipboard;

// The "Session" menu over the session workspace in front: its items with their enabled and
// checked states for the key window's focused values, and what choosing each does. Every
// action reads the values again when it runs and does nothing when they have gone.
class SessionMenuModel
{
public:
    enum class Item { summary, timeline, expandAll, collapseAll, loadMore, shareImage, copyLink, openOnWeb };

    struct Entry
    {
        Item item;
        QString title;
        QKeySequence shortcut;
        bool isToggle = false;
        bool isEnabled = false;
        bool isChecked = false;
        bool dividerBefore = false;
    };

    static QString title();
    // In menu order; `values` is null without a key window.
    static QList<Entry> entries(const MenuFocusedValues *values);
    static void trigger(Item item, MenuFocusedValues *values, QClipboard &clipboard, BrowserOpener &browser);
};

// Clears the clipboard and writes the link's text as plain text.
void copyLinkToClipboard(const QUrl &url, QClipboard &clipboard);
