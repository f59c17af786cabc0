/*
 * Builds a category's leaderboards and keeps one row selection across them. The constructor picks
 * one of two arrangements: a podium over a single table of the rows after the third (a single
 * board of four rows or more), or one platter per board in a box layout. addBoardView routes each
 * table's selection writes into writeBoardSelection and passes its profile requests on as the
 * layout's own signal. writeBoardSelection merges a board's change into m_selection, pushes the
 * result to every table and the podium through setSelection, then emits it. On each resize,
 * updateDirection puts the boards side by side only when there is no podium, there are several
 * boards, the width is enough, and each table's whole rows fit its share.
 */
#include "RankingBoardsLayout.h"

#include "RankingPodium.h"
#include "RankingTable.h"
#include "RankingTableModel.h"

#include "UI/AgentBrand.h"
#include "UI/BrandViews.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the heading row. A board tied to one agent gets that agent's tile and name. Any other
// board gets both agents' marks, the "All Coding Agents" title and a tooltip explaining that time
// can't be split by agent. The title uses plain text so a name is never read as rich text.
QWidget *makeHeading(const RankingBoard &board, QWidget *parent)
{
    auto *heading = new QWidget(parent);
    heading->setObjectName(QStringLiteral("boardHeading"));
    auto *row = Layouts::row(heading, 8, QMargins(16, 10, 16, 10));
    auto *title = new QLabel(heading);
    title->setObjectName(QStringLiteral("boardHeadingTitle"));
    title->setTextFormat(Qt::PlainText);
    QFont font = title->font();
    font.setWeight(QFont::DemiBold);
    title->setFont(font);
    if (board.agent) {
        const AgentBrand brand = *board.agent;
        row->addWidget(new AgentBrandTile(brand, 22, heading));
        title->setText(AgentBrands::displayName(brand));
    } else {
        row->addWidget(new AgentBrandMark(AgentBrand::claude, 14, heading));
        row->addWidget(new AgentBrandMark(AgentBrand::codex, 14, heading));
        title->setText(QCoreApplication::translate("RankingBoardsLayout", "All Coding Agents"));
        title->setToolTip(QCoreApplication::translate(
            "RankingBoardsLayout", "Time can't be split by agent: it adds up Claude Code and Codex sessions."));
    }
    row->addWidget(title);
    row->addStretch();
    return heading;
}

} // namespace

RankingBoardView::RankingBoardView(const RankingBoard &board, std::vector<RankingRow> rows, bool showsHeading,
                                   std::optional<qint64> currentUserId, RankingRowMenu::Actions actions,
                                   QWidget *parent)
    : QWidget(parent)
{
    // The board id makes each platter's object name distinct, so each board can be found by name.
    setObjectName(QStringLiteral("rankingBoard-") + board.id());
    // The one-pixel side margins keep the heading and table inside the one-pixel border that
    // paintEvent strokes.
    auto *column = Layouts::column(this, 0, QMargins(1, 1, 1, 6));
    if (showsHeading) {
        m_heading = makeHeading(board, this);
        column->addWidget(m_heading);
        auto *rule = new QFrame(this);
        rule->setFrameShape(QFrame::HLine);
        rule->setFixedHeight(1);
        column->addWidget(rule);
    }
    // The rows passed in may be fewer than board.rows: in the podium case the first three places
    // are dropped before they reach the table.
    m_table = new RankingTable(board, std::move(rows), currentUserId, std::move(actions), this);
    connect(m_table, &RankingTable::profileRequested, this, &RankingBoardView::profileRequested);
    column->addWidget(m_table);
}

// Fills and strokes a rounded rectangle of radius 14. The rectangle is inset half a pixel so the
// one-pixel border falls on whole pixels.
void RankingBoardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath platter;
    platter.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    painter.fillPath(platter, Palette::color(Palette::cardBackground, palette()));
    painter.setPen(QPen(Palette::color(Palette::cardBorder, palette()), 1));
    painter.drawPath(platter);
}

RankingBoardsLayout::RankingBoardsLayout(std::vector<RankingBoard> boards, std::optional<qint64> currentUserId,
                                         QNetworkAccessManager *images, RankingRowMenu::Actions actions,
                                         QWidget *parent)
    : QWidget(parent), m_boards(std::move(boards))
{
    setObjectName(QStringLiteral("rankingBoardsLayout"));
    auto *outer = Layouts::column(this, 16, QMargins(28, 14, 28, 12));

    // Worked case: a single board of ten rows gives a podium of rows 0 to 2 and a table of the
    // seven rows after them. A single board of three rows or fewer stays a plain table.
    if (m_boards.size() == 1 && m_boards.front().rows.size() > 3) {
        const RankingBoard &board = m_boards.front();
        m_podium = new RankingPodium(board, currentUserId, images, actions, this);
        // The board id is captured by value, so a podium click is written under that board.
        connect(m_podium, &RankingPodium::rowSelected, this,
                [this, id = board.id()](qint64 rowId) { writeBoardSelection(id, rowId); });
        connect(m_podium, &RankingPodium::profileRequested, this, &RankingBoardsLayout::profileRequested);
        outer->addWidget(m_podium);
        // A plain vertical box is enough here: updateDirection returns early whenever there is a
        // podium, so this layout never changes direction.
        m_boardsBox = new QVBoxLayout;
        outer->addLayout(m_boardsBox);
        addBoardView(board, std::vector<RankingRow>(board.rows.begin() + 3, board.rows.end()),
                     board.metric == RankingMetric::duration, currentUserId, actions);
    } else {
        // A QBoxLayout rather than a fixed vertical one, so updateDirection can later switch it to
        // left-to-right.
        m_boardsBox = new QBoxLayout(QBoxLayout::TopToBottom);
        m_boardsBox->setSpacing(16);
        outer->addLayout(m_boardsBox);
        // With several boards every platter gets a heading, so each table names its agent. A lone
        // board shows a heading only for duration, which carries the "All Coding Agents" note.
        const bool several = m_boards.size() > 1;
        for (const RankingBoard &board : m_boards)
            addBoardView(board, board.rows, several || board.metric == RankingMetric::duration, currentUserId, actions);
    }
    // The trailing stretch keeps the boards at the top when the widget is taller than its content.
    outer->addStretch();
}

// Views are appended to m_boardsBox and m_views in the order of m_boards. setSelection and
// selectedRowCenter rely on this order to pair view i with board i.
void RankingBoardsLayout::addBoardView(const RankingBoard &board, std::vector<RankingRow> rows, bool showsHeading,
                                       std::optional<qint64> currentUserId, const RankingRowMenu::Actions &actions)
{
    auto *view = new RankingBoardView(board, std::move(rows), showsHeading, currentUserId, actions, this);
    connect(view->table(), &RankingTable::selectionWritten, this,
            [this, id = board.id()](std::optional<qint64> rowId) { writeBoardSelection(id, rowId); });
    connect(view, &RankingBoardView::profileRequested, this, &RankingBoardsLayout::profileRequested);
    // Top alignment keeps platters of different heights level at their tops when they stand side
    // by side.
    m_boardsBox->addWidget(view, 0, Qt::AlignTop);
    m_views.push_back(view);
}

bool RankingBoardsLayout::isSideBySide() const
{
    return m_boardsBox && m_boardsBox->direction() == QBoxLayout::LeftToRight;
}

void RankingBoardsLayout::writeBoardSelection(const QString &boardId, std::optional<qint64> rowId)
{
    // RankingSelections::written combines the current selection with this board's row, or with its
    // clearing. The result is applied before it is emitted, so a listener that reads selection()
    // already sees the new value.
    const std::optional<RankingSelection> next = RankingSelections::written(m_selection, boardId, rowId);
    setSelection(next);
    Q_EMIT selectionWritten(next);
}

void RankingBoardsLayout::setSelection(const std::optional<RankingSelection> &selection)
{
    m_selection = selection;
    for (size_t i = 0; i < m_views.size(); ++i) {
        // With a podium there is one view, and it lists the front board's remaining rows, so its
        // id comes from the front board. Otherwise view i belongs to board i.
        const QString id = m_podium ? m_boards.front().id() : m_boards[i].id();
        m_views[i]->table()->setSelectedRowId(RankingSelections::read(selection, id));
    }
    // The podium reads the same board's selection. A selected top-three place lights a card, while
    // the table receives an id it doesn't list.
    if (m_podium)
        m_podium->setSelectedRowId(RankingSelections::read(selection, m_boards.front().id()));
}

std::optional<QPoint> RankingBoardsLayout::selectedRowCenter() const
{
    // Takes the first view whose board holds a selected row, then converts that row's position
    // into this widget's coordinates.
    for (size_t i = 0; i < m_views.size(); ++i) {
        const QString id = m_podium ? m_boards.front().id() : m_boards[i].id();
        const std::optional<qint64> rowId = RankingSelections::read(m_selection, id);
        if (!rowId)
            continue;
        RankingTable *table = m_views[i]->table();
        const int row = table->rankingModel()->rowOf(*rowId);
        // A negative row means the table doesn't list the id, as for a podium place. In that case
        // there is no point to return.
        if (row < 0)
            return std::nullopt;
        const QRect rect = table->visualRect(table->rankingModel()->index(row, 0));
        // The x coordinate is the horizontal middle of the viewport and the y coordinate is the
        // row's vertical centre; both are mapped from the viewport to this widget.
        return table->viewport()->mapTo(this, QPoint(table->viewport()->width() / 2, rect.center().y()));
    }
    return std::nullopt;
}

void RankingBoardsLayout::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Re-decides the arrangement from the new width after the base class has handled the resize.
    updateDirection(event->size().width());
}

void RankingBoardsLayout::updateDirection(int width)
{
    // Nothing to arrange with a podium or with a single board: they always stay stacked.
    if (m_podium || m_views.size() < 2)
        return;
    // Side by side only where each board's table still shows its names whole beside their star
    // and "You": narrower boards would cut them, so they stand one above the other instead.
    const QMargins margins = layout()->contentsMargins();
    const int boards = int(m_views.size());
    // Each board's share of the width after the outer margins and the gaps. For example, a width
    // of 1000, margins of 28 and 28, spacing 16 and two boards give (1000 − 56 − 16) / 2 = 464.
    const int each = (width - margins.left() - margins.right() - m_boardsBox->spacing() * (boards - 1)) / boards;
    const bool fits = std::all_of(m_views.cbegin(), m_views.cend(), [each](const RankingBoardView *view) {
        const QMargins frame = view->layout()->contentsMargins();
        // The platter's own side margins come off the share as well, so in the example a table
        // needs its whole rows to fit in 464 − 1 − 1 = 462.
        return view->table()->wholeRowsWidth() <= each - frame.left() - frame.right();
    });
    // Both conditions must hold: the width must be at least sideBySideWidth, and every table must
    // fit. Otherwise the boards are stacked.
    const auto direction = width >= sideBySideWidth && fits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (m_boardsBox->direction() != direction)
        m_boardsBox->setDirection(direction);
}

#include "moc_RankingBoardsLayout.cpp"
