#pragma once

#include "VectorTableModel.h"

#include <QDateTime>

#include <functional>

// A VectorTableModel whose columns read "now" (expiry, relative moments, the year of dates) from
// a clock that tests fix; the system's clock when none is given. Owned by its table.
template<typename Item>
class ClockedTableModel : public VectorTableModel<Item>
{
public:
    using Clock = std::function<QDateTime()>;

    // The columns may read the clock through the model once it is built.
    ClockedTableModel(const char *context, std::vector<TableColumn<Item>> columns, Clock clock, QObject *parent)
        : VectorTableModel<Item>(context, std::move(columns), parent)
        , m_clock(clock ? std::move(clock) : Clock(&QDateTime::currentDateTime))
    {
    }

    QDateTime now() const { return m_clock(); }

private:
    Clock m_clock;
};
