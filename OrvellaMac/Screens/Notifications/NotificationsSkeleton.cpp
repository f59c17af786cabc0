/*
 * Builds a non-interactive list of identical placeholder rows through the real list model and row
 * delegate, so the loading view takes the inbox's own row shape, with the delegate switched to
 * redacted drawing.
 */
#include "NotificationsSkeleton.h"

#include "NotificationListModel.h"
#include "NotificationRowDelegate.h"

#include "UI/Layouts.h"

#include <QListView>
#include <QVBoxLayout>

NotificationsSkeleton::NotificationsSkeleton(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("notificationsSkeleton"));
    // The rows only give the list its shape: the delegate draws them as blocks.
    NotificationItem placeholder;
    placeholder.id = 0;
    placeholder.kind = NotificationItem::Kind::info;
    placeholder.isRead = true;
    auto *model = new NotificationListModel(this);
    // Fills the model with rowCount copies of one placeholder.
    model->setPlainItems(std::vector<NotificationItem>(rowCount, placeholder));
    m_list = new QListView;
    m_list->setModel(model);
    auto *delegate = new NotificationRowDelegate(m_list);
    delegate->setRedacted(true);
    m_list->setItemDelegate(delegate);
    m_list->setFrameShape(QFrame::NoFrame);
    // No selection or focus, so the placeholder cannot be clicked or tabbed into.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->viewport()->setAutoFillBackground(false);
    auto *layout = Layouts::column(this);
    layout->addWidget(m_list);
}

#include "moc_NotificationsSkeleton.cpp"
