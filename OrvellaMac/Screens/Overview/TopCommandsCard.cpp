/*
 * Builds the Top Commands card. It shows one flat button row per program with its grouped count,
 * or a single placeholder label when the list is empty. Clicking a row re-emits that row's program
 * as programRequested.
 */
#include "TopCommandsCard.h"

#include "UI/ClampedLabel.h"
#include "UI/Formatters.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One program of the list: the whole row is the button, the name at its leading edge and the
// count at its trailing edge, so the rows line up as one list.
QPushButton *commandRow(const QString &program, qint64 count, QWidget *parent)
{
    auto *row = new QPushButton(parent);
    row->setObjectName(QStringLiteral("topCommand-") + program);
    row->setFlat(true);
    // The button has no text of its own, so the program and count together form its accessible
    // name.
    row->setAccessibleName(program + QStringLiteral(", ") + formatGroupedInteger(count));
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *line = Layouts::row(row, 12, QMargins(8, 5, 8, 5));
    auto *name = new ClampedLabel(program, Qt::ElideMiddle, row);
    name->setObjectName(QStringLiteral("commandName"));
    // An ignored width lets the name shrink below its text, so a long name elides in the middle
    // instead of widening the row.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    Labels::monospaced(name);
    auto *value = Labels::secondary(Labels::plain(formatGroupedInteger(count), row, QStringLiteral("commandCount")));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *label : {static_cast<QLabel *>(name), value}) {
        // A stretch of 1 on the name and 0 on the count pushes the count to the trailing edge.
        line->addWidget(Labels::clickThrough(label), label == name ? 1 : 0);
    }
    // QPushButton's size hint comes from its own text and icon, which are empty here, so the
    // height is taken from the inner layout.
    row->setMinimumHeight(line->sizeHint().height());
    return row;
}

} // namespace

TopCommandsCard::TopCommandsCard(const std::vector<std::pair<QString, qint64>> &commands, QWidget *parent)
    : TopCommandsCard(commands, new QWidget, parent)
{
}

// The texts keep the context of the activity cards they were written for.
TopCommandsCard::TopCommandsCard(const std::vector<std::pair<QString, qint64>> &commands, QWidget *list, QWidget *parent)
    : DashboardCard(DashboardCard::Header{QCoreApplication::translate("ActivityCards", "Top Commands"), std::nullopt,
                                          std::nullopt, SectionHeader::Style::Title, nullptr},
                    list, false, parent)
{
    list->setObjectName(QStringLiteral("topCommandsList"));
    auto *layout = Layouts::column(list, 0);
    if (commands.empty())
        layout->addWidget(Labels::plain(QCoreApplication::translate("ActivityCards", "No commands in the last 7 days."), list));
    for (const auto &[program, count] : commands) {
        auto *row = commandRow(program, count, list);
        // program is copied into the lambda, so the slot does not refer into the caller's vector.
        connect(row, &QPushButton::clicked, this, [this, program = program] { Q_EMIT programRequested(program); });
        layout->addWidget(row);
    }
}
