#include "ClampedLabel.h"

#include "PlainToolTip.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>

#include <cmath>

ClampedLabel::ClampedLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
}

ClampedLabel::ClampedLabel(const QString &text, Qt::TextElideMode mode, QWidget *parent)
    : ClampedLabel(text, parent)
{
    setElideMode(mode);
}

void ClampedLabel::setElideMode(Qt::TextElideMode mode)
{
    if (mode == m_elideMode)
        return;
    m_elideMode = mode;
    update();
}

void ClampedLabel::setWholeEnd(int characters)
{
    m_wholeEnd = std::max(0, characters);
    updateGeometry();
    update();
}

void ClampedLabel::setLink(const QColor &colour)
{
    m_isLink = true;
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    QPalette linkPalette = palette();
    linkPalette.setColor(QPalette::WindowText, colour);
    setPalette(linkPalette);
}

void ClampedLabel::setMaximumLineCount(int lines)
{
    m_maximumLines = std::max(1, lines);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(m_maximumLines > 1);
    setSizePolicy(policy);
    // A text that fits is QLabel's to draw, with its selection where the text is selectable.
    setWordWrap(m_maximumLines > 1);
    updateGeometry();
    update();
}

QStringList ClampedLabel::shownLines(int width) const
{
    const QMargins margins = contentsMargins();
    if (width < 0)
        width = contentsRect().width();
    else
        width -= margins.left() + margins.right();
    const QFontMetrics metrics = fontMetrics();
    const QString whole = text();
    if (m_maximumLines == 1 && m_wholeEnd > 0 && m_wholeEnd < whole.size() && width < lineWidth()) {
        const QString end = whole.right(m_wholeEnd);
        const int room = width - int(std::ceil(QFontMetricsF(font()).horizontalAdvance(end)));
        return {metrics.elidedText(whole.left(whole.size() - m_wholeEnd), Qt::ElideRight, std::max(0, room)) + end};
    }
    if (m_maximumLines == 1 || width <= 0)
        return {metrics.elidedText(whole, m_maximumLines == 1 ? m_elideMode : Qt::ElideRight, std::max(0, width))};
    QTextLayout layout(whole, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() + 1 == m_maximumLines) {
            // The last line allowed takes the rest of the text, ended with an ellipsis if it is longer.
            lines.append(metrics.elidedText(whole.mid(line.textStart()).simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(whole.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines.isEmpty() ? QStringList{QString()} : lines;
}

bool ClampedLabel::isElided() const
{
    return shownLines().join(QLatin1Char(' ')).simplified() != text().simplified();
}

int ClampedLabel::textHeight(int lines) const
{
    const QMargins margins = contentsMargins();
    const QFontMetrics metrics = fontMetrics();
    return lines * metrics.height() + (lines - 1) * std::max(0, metrics.lineSpacing() - metrics.height()) + margins.top()
           + margins.bottom();
}

int ClampedLabel::lineWidth() const
{
    // Rounded up: eliding compares the text's exact width with the room, and QFontMetrics rounds
    // to the nearest pixel, which leaves a text with a fractional width (a glyph from a fallback
    // font, a Hangul syllable) just short of its room and cut to an ellipsis.
    return int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
}

QSize ClampedLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return QSize(lineWidth() + margins.left() + margins.right(), textHeight(1));
}

QSize ClampedLabel::minimumSizeHint() const
{
    // Room for an ellipsis after a character or two, and the lines the present width draws.
    const QMargins margins = contentsMargins();
    const QString shortest = QStringLiteral("Mm…") + text().right(m_wholeEnd);
    const int least = std::min(int(std::ceil(QFontMetricsF(font()).horizontalAdvance(shortest))), sizeHint().width());
    return QSize(least + margins.left() + margins.right(), textHeight(m_maximumLines > 1 ? m_shownLineCount : 1));
}

bool ClampedLabel::hasHeightForWidth() const
{
    return m_maximumLines > 1;
}

int ClampedLabel::heightForWidth(int width) const
{
    return textHeight(int(shownLines(width).size()));
}

void ClampedLabel::paintEvent(QPaintEvent *event)
{
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    const int step = fontMetrics().lineSpacing();
    const int align = int(QStyle::visualAlignment(layoutDirection(), alignment() & Qt::AlignHorizontal_Mask));
    const QStringList lines = shownLines();
    // A single line keeps the label's vertical alignment; several start at the top.
    QRect lineRect = lines.size() == 1 ? area : QRect(area.left(), area.top(), area.width(), step);
    const int vertical = lines.size() == 1 ? int(alignment() & Qt::AlignVertical_Mask) : int(Qt::AlignTop);
    for (const QString &line : lines) {
        style()->drawItemText(&painter, lineRect, align | vertical, palette(), isEnabled(), line, foregroundRole());
        lineRect.translate(0, step);
    }
}

void ClampedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    if (m_maximumLines == 1)
        return;
    // Layouts that do not ask for the height at a width still learn the lines' height.
    const int lines = int(shownLines().size());
    if (lines != m_shownLineCount) {
        m_shownLineCount = lines;
        updateGeometry();
    }
}

bool ClampedLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && isElided()) {
        // The text as written: Qt would read a text that looks like markup as markup.
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), plainToolTip(text()), this);
        return true;
    }
    return QLabel::event(event);
}

void ClampedLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (m_isLink && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT activated();
}

void ClampedLabel::keyPressEvent(QKeyEvent *event)
{
    if (m_isLink && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        Q_EMIT activated();
        return;
    }
    QLabel::keyPressEvent(event);
}

#include "moc_ClampedLabel.cpp"
