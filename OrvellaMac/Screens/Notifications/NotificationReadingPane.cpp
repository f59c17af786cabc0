/*
 * Shows one notification at a time in a stacked layout that switches between a placeholder and a
 * scrollable detail page. The detail page is built once, in the constructor. setItem stores the
 * item and calls refresh, which fills the labels, remakes the kind tile when the symbol changes,
 * and sets up the action button from the item's resolved URL. The buttons read the stored item
 * when clicked and emit signals; nothing here changes the item. buildDetail must run before
 * refresh, since refresh writes into the widgets it creates.
 */
#include "NotificationReadingPane.h"

#include "NotificationKindStyle.h"
#include "NotificationLinks.h"
#include "NotificationListModel.h"

#include "Core/DateTimeFormat.h"
#include "UI/BrandViews.h"
#include "UI/ContentUnavailableView.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/PlainScrollArea.h"
#include "UI/StyledCellDelegate.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Title and content can be selected and copied with the mouse or the keyboard, but they cannot be
// edited and do not follow links.
constexpr Qt::TextInteractionFlags kSelectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

} // namespace

NotificationReadingPane::NotificationReadingPane(QUrl webSite, QWidget *parent)
    : QWidget(parent), m_webSite(std::move(webSite))
{
    setObjectName(QStringLiteral("notificationReadingPane"));
    setMinimumWidth(360);
    // The stack becomes the pane's layout. The placeholder is added first, so it stays the current
    // page until refresh switches.
    m_stack = new QStackedLayout(this);
    m_placeholder = new ContentUnavailableView(tr("No Notification Selected"), QStringLiteral("bell"),
                                               tr("Select a notification to read it."));
    m_placeholder->setObjectName(QStringLiteral("noNotificationSelected"));
    m_stack->addWidget(m_placeholder);

    auto *scroll = plainScrollArea();
    // With the bar always shown, the page keeps the same width whether or not its text overflows.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // buildDetail creates the member widgets that refresh fills, so it must run before the refresh
    // call below.
    scroll->setWidget(buildDetail());
    // The pane sits on its card: neither the viewport nor the page (which setWidget makes
    // opaque) paints a background of its own.
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->widget()->setAutoFillBackground(false);
    m_stack->addWidget(scroll);
    m_detail = scroll;
    // With no item set yet, refresh shows the placeholder.
    refresh();
}

QWidget *NotificationReadingPane::buildDetail()
{
    auto *page = new QWidget;
    page->setAutoFillBackground(false);
    auto *outer = Layouts::row(page, -1, QMargins(32, 28, 32, 28));
    auto *column = new QWidget;
    column->setMaximumWidth(560);
    auto *layout = Layouts::column(column, 18);

    m_tileSlot = new QWidget;
    // Fixed at 44, the same size refresh passes to the tile, so swapping the tile does not move
    // the title.
    m_tileSlot->setFixedSize(44, 44);
    // The slot's layout is made once, and every new tile is added to it.
    new QVBoxLayout(m_tileSlot);
    m_tileSlot->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tileSlot);

    auto *heading = new QVBoxLayout;
    heading->setSpacing(6);
    m_title = Labels::wrapping(Labels::plain({}, nullptr, QStringLiteral("notificationTitle")));
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Labels::sized(Labels::interactive(m_title, kSelectable), 24, true);
    m_meta = new QLabel;
    m_meta->setObjectName(QStringLiteral("notificationMeta"));
    // The meta line is shown literally and is never auto-detected as rich text.
    m_meta->setTextFormat(Qt::PlainText);
    m_meta->setForegroundRole(QPalette::PlaceholderText);
    heading->addWidget(m_title);
    heading->addWidget(m_meta);
    layout->addLayout(heading);

    m_content = Labels::wrapping(Labels::plain({}, nullptr, QStringLiteral("notificationContent")));
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Labels::sized(Labels::interactive(m_content, kSelectable), 14);
    layout->addWidget(m_content);

    auto *buttons = Layouts::row(nullptr, 8, QMargins(0, 4, 0, 0));
    m_action = new QPushButton;
    m_action->setObjectName(QStringLiteral("notificationActionButton"));
    m_action->setDefault(true);
    m_markReadButton = new QPushButton(tr("Mark as Read"));
    m_markReadButton->setObjectName(QStringLiteral("notificationMarkReadButton"));
    // The shortcut is shown in the platform's own key notation; this code only displays it and
    // does not bind it.
    m_markReadButton->setToolTip(tr("Mark as Read (%1)")
                               .arg(QKeySequence(QStringLiteral("Shift+Ctrl+U")).toString(QKeySequence::NativeText)));
    buttons->addWidget(m_action);
    buttons->addWidget(m_markReadButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(1);

    // The column is capped at 560 pixels, so on a wide pane the text stays left-aligned and the
    // spare width goes to the trailing stretch.
    outer->addWidget(column, 1);
    outer->addStretch(0);

    // Both handlers read m_item when clicked, so they act on the notification shown at that
    // moment. With no item, they do nothing.
    connect(m_action, &QPushButton::clicked, this, [this] {
        if (m_item)
            Q_EMIT openRequested(*m_item);
    });
    connect(m_markReadButton, &QPushButton::clicked, this, [this] {
        if (m_item)
            Q_EMIT markReadRequested(m_item->id);
    });
    return page;
}

void NotificationReadingPane::setItem(const std::optional<NotificationItem> &item)
{
    // An equal item is ignored, so selecting the same data again rebuilds nothing.
    if (m_item == item)
        return;
    m_item = item;
    refresh();
}

bool NotificationReadingPane::showsPlaceholder() const
{
    return m_stack->currentWidget() == m_placeholder;
}

QString NotificationReadingPane::metaText(const NotificationItem &item, const QLocale &locale)
{
    const QString kind = NotificationKindStyle::title(item.kind);
    // Without a creation date, the meta line is the kind's title alone.
    if (!item.createdAt)
        return kind;
    // The date is shown in the system's local time, not in the zone set on the list model.
    const QDateTime local = item.createdAt->toLocalTime();
    // Passing the day and the time through tr lets a translation reorder them.
    const QString date = tr("%1 at %2").arg(DateTimeFormat::formatDay(local.date(), DateTimeFormat::Kind::fullDate, locale),
                                            NotificationListText::hourAndMinute(local.time(), locale));
    return date + QStringLiteral(" · ") + kind;
}

void NotificationReadingPane::refresh()
{
    // The detail widgets keep the previous notification's text; they are only hidden behind the
    // placeholder.
    if (!m_item) {
        m_stack->setCurrentWidget(m_placeholder);
        return;
    }
    const NotificationItem &item = *m_item;
    // The tile draws its colours for the palette of the moment; it is made again only for
    // another kind.
    auto *tile = m_tileSlot->findChild<SymbolTile *>(QString(), Qt::FindDirectChildrenOnly);
    if (!tile || tile->spec().systemImage != NotificationKindStyle::systemImage(item.kind)) {
        // On the first call there is no tile yet, and deleting null does nothing.
        delete tile;
        m_tileSlot->layout()->addWidget(new SymbolTile(NotificationKindStyle::tile(item.kind, 44)));
    }
    m_title->setText(item.title);
    m_meta->setText(metaText(item, QLocale()));
    m_content->setText(item.content);

    // The action button appears only when the item resolves to a URL. While it is hidden, its
    // text, icon and tooltip keep their old values.
    const std::optional<QUrl> url = item.actionURL(m_webSite);
    m_action->setVisible(url.has_value());
    if (url) {
        // A forward arrow marks a link that opens inside the application; an outward arrow marks a
        // link that opens in the browser.
        const bool inApp = NotificationLinks::opensInApp(item, m_webSite);
        m_action->setText(NotificationKindStyle::actionTitle(item));
        m_action->setIcon(SymbolIcon::icon(inApp ? QStringLiteral("arrow.forward.circle") : QStringLiteral("arrow.up.right")));
        // The symbol name is also stored as a property, which the icon alone does not expose.
        m_action->setProperty("systemImage", inApp ? QStringLiteral("arrow.forward.circle") : QStringLiteral("arrow.up.right"));
        m_action->setToolTip(StyledCell::plainToolTip(url->toString(QUrl::FullyEncoded)));
    }
    // An already-read notification keeps the button visible but disabled.
    m_markReadButton->setEnabled(!item.isRead);
    m_markReadButton->setIcon(SymbolIcon::icon(QStringLiteral("envelope.open")));
    // The detail page becomes current only after every field has been filled.
    m_stack->setCurrentWidget(m_detail);
}

#include "moc_NotificationReadingPane.cpp"
