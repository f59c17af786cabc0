#pragma once

#include <QLayout>

#include <vector>

// The item list of the kit's own layouts, which differ only in how they size and place their
// items: it owns the items (not their widgets) and asks for a new layout pass when one is added
// or taken. Owned by the widget it lays out.
class ItemListLayout : public QLayout
{
public:
    explicit ItemListLayout(QWidget *parent = nullptr);
    ~ItemListLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

protected:
    const std::vector<QLayoutItem *> &items() const { return m_items; }

private:
    std::vector<QLayoutItem *> m_items;
};
