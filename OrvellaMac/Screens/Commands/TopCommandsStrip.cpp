/*
 * Shows the most-run programs as clickable card tiles under a header button that collapses and
 * expands the tile row. The strip keeps its command list and the number of tiles it last built.
 * rebuildTiles takes one tile width for the first five commands, asks tilesThatFit how many fit,
 * and rebuilds only when that count changes: at construction, on a resize that changes it, and
 * after setCommands resets it. Each tile paints its own card and text and pins an optional trend
 * child to its top trailing corner. A tile click emits programSelected with its program, and a
 * header click emits expandedChanged.
 */
#include "TopCommandsStrip.h"

#include "Core/Narrowing.h"
#include "UI/Badges.h"
#include "UI/CardSurface.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Space between tiles in the row, also counted between tiles in tilesThatFit.
constexpr int kGap = 10;
// Left and right margins of the strip; rebuildTiles subtracts both from the width to get the row's
// width.
constexpr int kSidePadding = 20;
// Inner side padding of a tile, shared by painting, trend placement and idealWidth.
constexpr int kTilePadding = 14;

QFont titleFont(const QFont &base)
{
    // Only the size comes from `base`: the name uses the system fixed-width font, bold, 5% larger.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(base.pointSizeF() * 1.05);
    font.setBold(true);
    return font;
}

} // namespace

TopCommandTile::TopCommandTile(const TopCommandData &command, QWidget *parent)
    : QAbstractButton(parent)
    , m_command(command)
{
    setObjectName(QStringLiteral("topCommandTile"));
    setCursor(Qt::PointingHandCursor);
    // convertFromPlainText makes a program name containing markup characters show literally in the
    // tooltip.
    setToolTip(Qt::convertFromPlainText(tr("Show only “%1” commands").arg(command.command)));
    setAccessibleName(command.command);
    setAccessibleDescription(tr("Filters the table by this program"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A zero trend gets no trend label. Other values are divided by 100 before TrendText gets
    // them, so 25 becomes 0.25.
    if (command.trend != 0) {
        auto *trend = new TrendText(command.trend / 100.0, this);
        trend->setObjectName(QStringLiteral("tileTrend"));
        // Clicks on the trend pass through to the tile, so the whole card stays one button.
        trend->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

QString TopCommandTile::detailText(const TopCommandData &command)
{
    // A count of one uses the fixed singular. Every other count goes through tr's %n plural form
    // with countShown.
    QString text = command.count == 1 ? tr("1 run")
                                      : tr("%n runs", nullptr,
                                           countShown(command.count));
    if (command.avgDuration > 0)
        text += QStringLiteral(" · ") + tr("avg %1").arg(formatCommandDuration(command.avgDuration / 1000.0));
    return text;
}

void TopCommandTile::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    // The trend sits at the top trailing corner of the content, beside the program's name.
    if (auto *trend = findChild<QWidget *>(QStringLiteral("tileTrend"))) {
        const QSize size = trend->sizeHint();
        // Top at 12 matches the content's top margin in paintEvent, so the trend lines up with the
        // title.
        trend->setGeometry(width() - kTilePadding - size.width(), 12, size.width(), size.height());
    }
}

int TopCommandTile::idealWidth(const TopCommandData &command, const QFontMetrics &metrics)
{
    // The detail line plus both paddings, never below kIdealWidth. A 120-point detail line gives
    // 148; a 90-point one gives 136.
    return std::max(kIdealWidth, 2 * kTilePadding + metrics.horizontalAdvance(detailText(command)));
}

QSize TopCommandTile::sizeHint() const
{
    // Two text lines, the 6-point gap between title and detail, and the 12-point top and bottom
    // margins used in paintEvent.
    return {idealWidth(m_command, fontMetrics()), fontMetrics().height() * 2 + 6 + 24};
}

QSize TopCommandTile::minimumSizeHint() const
{
    // The layout may squeeze a tile down to 128 wide, but not shorter.
    return {kMinimumWidth, sizeHint().height()};
}

void TopCommandTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    CardSurface::paint(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, palette());
    const QRect content = rect().adjusted(kTilePadding, 12, -kTilePadding, -12);

    int titleRight = content.right();
    if (auto *trend = findChild<QWidget *>(QStringLiteral("tileTrend")))
        titleRight -= trend->width() + 4;
    const QFont title = titleFont(font());
    painter.setFont(title);
    painter.setPen(Palette::color(Palette::accentBlue, palette()));
    const QFontMetrics titleMetrics(title);
    const QRect titleRect(content.left(), content.top(), titleRight - content.left(), titleMetrics.height());
    painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(m_command.command, Qt::ElideMiddle, titleRect.width()));

    painter.setFont(font());
    QColor secondary = palette().color(QPalette::Text);
    secondary.setAlphaF(0.6f);
    painter.setPen(secondary);
    // The detail line sits 6 points below the title and spans the full content width. It is drawn
    // in the text colour at 60% opacity.
    const QRect detailRect(content.left(), titleRect.bottom() + 6, content.width(), fontMetrics().height());
    painter.drawText(detailRect, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(detailText(m_command), Qt::ElideRight, detailRect.width()));
}

TopCommandsStrip::TopCommandsStrip(QList<TopCommandData> commands, bool expanded, QWidget *parent)
    : QWidget(parent)
    , m_commands(std::move(commands))
    , m_expanded(expanded)
{
    setObjectName(QStringLiteral("topCommandsStrip"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(kSidePadding, 10, kSidePadding, 2);
    stack->setSpacing(8);
    m_header = new QToolButton(this);
    m_header->setObjectName(QStringLiteral("topCommandsHeader"));
    m_header->setAutoRaise(true);
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setText(tr("Top Commands · Last 7 Days"));
    QFont font = m_header->font();
    font.setBold(true);
    m_header->setFont(font);
    // A click toggles the row and reports the new state. A setExpanded call from the screen emits
    // nothing.
    connect(m_header, &QToolButton::clicked, this, [this] {
        setExpanded(!m_expanded);
        Q_EMIT expandedChanged(m_expanded);
    });
    stack->addWidget(m_header, 0, Qt::AlignLeft);
    m_row = new QWidget(this);
    m_rowLayout = new QHBoxLayout(m_row);
    m_rowLayout->setContentsMargins(0, 0, 0, 0);
    m_rowLayout->setSpacing(kGap);
    stack->addWidget(m_row);
    // updateHeader runs first, so the row is hidden from the start when the strip begins
    // collapsed.
    updateHeader();
    rebuildTiles();
}

void TopCommandsStrip::setCommands(QList<TopCommandData> commands)
{
    // A refresh that brings the same commands leaves the tiles (and the screen's layout) alone.
    if (commands == m_commands)
        return;
    m_commands = std::move(commands);
    // Resetting the count forces rebuildTiles to make new tiles even when as many fit as before.
    m_shownCount = -1;
    rebuildTiles();
}

void TopCommandsStrip::setExpanded(bool expanded)
{
    // Repeated calls with the same value do nothing.
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    updateHeader();
}

void TopCommandsStrip::updateHeader()
{
    m_header->setIcon(SymbolIcon::icon(m_expanded ? QStringLiteral("chevron.down") : QStringLiteral("chevron.forward")));
    m_header->setAccessibleDescription(m_expanded ? tr("Expanded") : tr("Collapsed"));
    // Collapsing hides only the tile row; the header stays.
    m_row->setVisible(m_expanded);
}

int TopCommandsStrip::tilesThatFit(int width, int available, int tileWidth)
{
    // With tileWidth 136 and gap 10, five tiles need 720 and four need 584. A 700-wide row gives
    // 4, and a 500-wide row still gives 3. The result is never more than `available`.
    for (int count : {5, 4}) {
        if (count * tileWidth + (count - 1) * kGap <= width)
            return std::min(count, available);
    }
    return std::min(3, available);
}

QList<TopCommandTile *> TopCommandsStrip::visibleTiles() const
{
    // Direct children only: tiles already detached by rebuildTiles no longer appear here.
    return m_row->findChildren<TopCommandTile *>(QString(), Qt::FindDirectChildrenOnly);
}

void TopCommandsStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Every resize recomputes the count, but tiles are rebuilt only when it changes.
    rebuildTiles();
}

void TopCommandsStrip::rebuildTiles()
{
    // Every tile as wide as the widest that may show, so none cuts its detail line.
    int tileWidth = TopCommandTile::kIdealWidth;
    // Only the first five commands matter, as no more than five tiles ever show.
    for (qsizetype i = 0; i < std::min<qsizetype>(5, m_commands.size()); ++i)
        tileWidth = std::max(tileWidth, TopCommandTile::idealWidth(m_commands.at(i), fontMetrics()));
    const int count = tilesThatFit(width() - 2 * kSidePadding, int(m_commands.size()), tileWidth);
    if (count == m_shownCount)
        return;
    m_shownCount = count;
    for (TopCommandTile *tile : visibleTiles()) {
        // Detaching removes the tile from the row at once, and deleteLater leaves the deletion to
        // the event loop.
        tile->setParent(nullptr);
        tile->deleteLater();
    }
    // Tiles made now join the end of the window's focus chain: Tab reaches them right after the
    // strip's header, in the row's order, as on the first build.
    QWidget *previous = m_header;
    for (int i = 0; i < count; ++i) {
        auto *tile = new TopCommandTile(m_commands.at(i), m_row);
        const QString program = m_commands.at(i).command;
        // The name is captured by value, so the signal carries the tile's own program whatever
        // m_commands holds later.
        connect(tile, &QAbstractButton::clicked, this, [this, program] { Q_EMIT programSelected(program); });
        m_rowLayout->addWidget(tile);
        QWidget::setTabOrder(previous, tile);
        previous = tile;
    }
}

#include "moc_TopCommandsStrip.cpp"
