#include "TimelineSkeleton.h"

#include "UI/BandedPainting.h"
#include "UI/Palette.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>

#include <array>

namespace {

constexpr int rowCount = 16;
constexpr QMargins cardMargins(20, 0, 20, 16);
constexpr int rowsInset = 8;
constexpr int turnRowHeight = 38;
constexpr int entryRowHeight = 30;
constexpr int titleWidth = 76;

// One text of a row, sized as a one-line label holding it: its text's width as the hint, the
// least and most widths as given; the room the row gives it as its geometry.
class TextSlot : public QLayoutItem
{
public:
    TextSlot(int textWidth, int minimumWidth, int maximumWidth)
        : m_hint(textWidth, 0), m_minimum(minimumWidth, 0), m_maximum(maximumWidth, QLAYOUTSIZE_MAX)
    {
    }

    QSize sizeHint() const override { return m_hint.boundedTo(m_maximum).expandedTo(m_minimum); }
    QSize minimumSize() const override { return m_minimum; }
    QSize maximumSize() const override { return m_maximum; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return false; }
    void setGeometry(const QRect &rect) override { m_geometry = rect; }
    QRect geometry() const override { return m_geometry; }

private:
    QSize m_hint;
    QSize m_minimum;
    QSize m_maximum;
    QRect m_geometry;
};

// A label's text as one line.
QSize textSize(const QFont &font, const QString &text)
{
    return QFontMetrics(font).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignVCenter, text).size();
}

} // namespace

TimelineSkeleton::TimelineSkeleton(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("timelineSkeleton"));
    setAccessibleName(tr("Loading"));
}

QRect TimelineSkeleton::cardRect() const
{
    return rect().marginsRemoved(cardMargins);
}

QRect TimelineSkeleton::rowsRect() const
{
    return cardRect().adjusted(0, rowsInset, 0, -rowsInset);
}

const std::vector<QRect> &TimelineSkeleton::blocks() const
{
    if (!m_laidOut || m_laidOutSize != size())
        layOutBlocks();
    return m_blocks;
}

// A row is laid out as a box layout lays out its labels: time, a title of fixed width, a summary
// that gives way down to a pixel, room, the duration. Every row has the same columns; the rows
// are stacked from the card's top inside its inset, at least as wide as they need and cut at
// its bottom. Where a label's text shows, from its top left corner, a bar a little shorter than
// the line stands.
void TimelineSkeleton::layOutBlocks() const
{
    m_laidOut = true;
    m_laidOutSize = size();
    m_blocks.clear();
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    // Fixed texts: only their lengths show through the redaction.
    const QSize time = textSize(QFontDatabase::systemFont(QFontDatabase::FixedFont).resolve(font()), QStringLiteral("14:02:11"));
    const QSize turnTitle = textSize(bold, QStringLiteral("#1"));
    const QSize entryTitle = textSize(bold, QStringLiteral("Read"));
    const QSize summary = textSize(font(), tr("A one-line summary of what this event did"));
    const QSize duration = textSize(font(), QStringLiteral("1.2s"));

    QHBoxLayout row;
    row.setContentsMargins(16, 0, 16, 0);
    row.setSpacing(16);
    const std::array<TextSlot *, 4> slots{new TextSlot(time.width(), time.width(), QLAYOUTSIZE_MAX),
                                          new TextSlot(titleWidth, titleWidth, titleWidth),
                                          new TextSlot(summary.width(), 1, QLAYOUTSIZE_MAX),
                                          new TextSlot(duration.width(), duration.width(), QLAYOUTSIZE_MAX)};
    for (TextSlot *slot : slots) {
        row.addItem(slot);
        if (slot == slots[2])
            row.addStretch(1);
    }
    const QRect clip = rowsRect();
    const int width = std::max(clip.width(), row.minimumSize().width());
    row.setGeometry(QRect(clip.left(), 0, width, turnRowHeight));

    int top = clip.top();
    for (int i = 0; i < rowCount && top <= clip.bottom(); ++i) {
        const bool turn = i % 5 == 0;
        const int height = turn ? turnRowHeight : entryRowHeight;
        const std::array<QSize, 4> texts{time, turn ? turnTitle : entryTitle, summary, duration};
        for (std::size_t t = 0; t < texts.size(); ++t) {
            QRect label(slots[t]->geometry().left(), top, slots[t]->geometry().width(), height);
            if (isRightToLeft())
                label.moveLeft(2 * clip.left() + width - label.right() - 1);
            const QRect area = QRect(label.topLeft(), texts[t]).intersected(label);
            if (const QRect block = area.adjusted(0, 2, 0, -2).intersected(clip); !area.isEmpty() && !block.isEmpty())
                m_blocks.push_back(block);
        }
        top += height;
    }
}

void TimelineSkeleton::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LanguageChange
        || event->type() == QEvent::LayoutDirectionChange) {
        // Laid out again at the next paint.
        m_laidOut = false;
        update();
    }
}

void TimelineSkeleton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(cardRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A tall card is filled and stroked a band of rows at a time, on this thread.
    BandedPainting::paint(painter, cardRect(), Qt::Vertical, [&] {
        painter.setPen(QPen(Palette::color(Palette::cardBorder, palette()), 1));
        painter.setBrush(Palette::color(Palette::cardBackground, palette()));
        painter.drawRoundedRect(card, 14, 14);
    });
    // The rows stand on the window's colour inside the card's inset, as they did when they were
    // labels on a filled host.
    painter.fillRect(rowsRect(), palette().brush(QPalette::Window));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Palette::trackFill.resolved(palette()));
    for (const QRect &block : blocks())
        painter.drawRoundedRect(QRectF(block), 4, 4);
}

#include "moc_TimelineSkeleton.cpp"
