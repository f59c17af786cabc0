#include "NotificationsSkeleton.h"

#include "NotificationListModel.h"
#include "NotificationRowDelegate.h"

#include <QListView>
#include <QVBoxLayout>

NotificationsSkeleton::NotificationsSkeleton(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("notificationsSkeleton"));
    NotificationItem placeholder;
    placeholder.id = 0;
    placeholder.title = tr("Placeholder notification title");
    placeholder.content = tr("Placeholder content for a notification that is still loading.");
    placeholder.kind = NotificationItem::Kind::info;
    placeholder.isRead = true;
    auto *model = new NotificationListModel(this);
    model->setPlainItems(std::vector<NotificationItem>(rowCount, placeholder));
    m_list = new QListView;
    m_list->setModel(model);
    m_list->setItemDelegate(new NotificationRowDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->viewport()->setAutoFillBackground(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
}

#include "moc_NotificationsSkeleton.cpp"
