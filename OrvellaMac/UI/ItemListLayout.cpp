/*
 * Keeps a layout's items in insertion order for subclasses that place them; adding or taking an
 * item invalidates the layout so another pass runs.
 */
#include "ItemListLayout.h"

ItemListLayout::ItemListLayout(QWidget *parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

ItemListLayout::~ItemListLayout()
{
    // The items are deleted here, their widgets are not.
    for (QLayoutItem *item : m_items)
        delete item;
}

void ItemListLayout::addItem(QLayoutItem *item)
{
    m_items.push_back(item);
    invalidate();
}

QLayoutItem *ItemListLayout::itemAt(int index) const
{
    // Any index out of range, negative included, yields null, which ends QLayout's iteration.
    return index >= 0 && size_t(index) < m_items.size() ? m_items[size_t(index)] : nullptr;
}

QLayoutItem *ItemListLayout::takeAt(int index)
{
    // takeAt gives the item back to the caller, who then owns it.
    if (index < 0 || size_t(index) >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items[size_t(index)];
    m_items.erase(m_items.begin() + index);
    invalidate();
    return item;
}

int ItemListLayout::count() const
{
    return int(m_items.size());
}
