/*
 * A word-wrapping, selectable plain-text label that lays out and paints its text itself with a
 * QTextLayout rather than through QLabel's text control. layOut keeps one layout built from the
 * text, font, horizontal alignment and direction, rebuilds it when any of these change and only
 * rewraps when just the width does, moving line ends back to the language's allowed breaks.
 * heightForWidth and sizeHint measure through it, with a small cache of heights per width. The
 * selection is an anchor and a cursor indexing the text, moved by the mouse and key handlers and
 * painted as a highlighted range; copying goes to the clipboard, and a mouse selection also to the
 * primary selection where the platform has one.
 */
#include "WrappingText.h"

#include "Labels.h"
#include "LineBreaks.h"
#include "TextTint.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Wider than any pane: the width at which a text keeps to its own lines.
constexpr int kUnbounded = 100000;

// Ends the line at the last break the language allows within it where Qt ended it elsewhere (in
// Japanese between two kana of a phrase, or inside a date). A line with no such break keeps Qt's.
void endAtAllowedBreak(QTextLine &line, const QList<int> &breaks, int length)
{
    const int start = int(line.textStart());
    const int end = start + int(line.textLength());
    // Nothing changes with no breaks, a line reaching the text's end, or Qt already ending on an
    // allowed break; the searches need breaks sorted ascending.
    if (breaks.isEmpty() || end >= length || std::binary_search(breaks.cbegin(), breaks.cend(), end))
        return;
    const auto after = std::upper_bound(breaks.cbegin(), breaks.cend(), end);
    // The last allowed break before Qt's end must lie after the line's start, or the line would be
    // empty: a line from 10 to 25 with breaks 8, 18 and 30 is cut to 8 columns, ending at 18.
    if (after == breaks.cbegin() || *(after - 1) <= start)
        return;
    line.setNumColumns(*(after - 1) - start);
}

} // namespace

WrappingText::WrappingText(const QString &text, QWidget *parent)
    : QLabel(text, parent), m_layout(std::make_unique<QTextLayout>())
{
    // Plain text keeps text() indices equal to layout positions, which the selection relies on.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    Labels::interactive(this, Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

WrappingText::~WrappingText() = default;

bool WrappingText::isStale() const
{
    // Compares the label's current inputs with those the layout was built from; only horizontal
    // alignment affects the lines.
    return text() != m_laidText || font() != m_laidFont || (alignment() & Qt::AlignHorizontal_Mask) != m_laidAlignment
        || layoutDirection() != m_laidDirection;
}

int WrappingText::layOut(int width) const
{
    // A width below 1 would give no room for a line; it is raised to 1.
    width = std::max(width, 1);
    const QString shown = text();
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    const bool stale = isStale();
    if (!stale && width == m_laidWidth)
        return m_laidHeight;
    if (stale) {
        // Only a new text resets the selection; a font or direction change keeps anchor and
        // cursor, which still index the same text.
        if (shown != m_laidText)
            m_anchor = m_cursor = 0;
        // Heights measured for the old inputs no longer hold.
        m_heights.clear();
        m_laidText = shown;
        m_laidFont = font();
        m_laidAlignment = horizontal;
        m_laidDirection = layoutDirection();
        m_breaks = LineBreaks::shapesLines() ? LineBreaks::opportunities(shown) : QList<int>();
        // The same length as the text, so a position in the layout is the same in the text.
        m_layout->setText(QString(shown).replace(QLatin1Char('\n'), QChar::LineSeparator));
        m_layout->setFont(m_laidFont);
        QTextOption option(horizontal);
        // Falling back to breaking anywhere lets an unbroken run wider than the line still split.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(m_laidDirection);
        m_layout->setTextOption(option);
    }
    qreal y = 0;
    m_layout->beginLayout();
    // Every rewrap rebuilds all lines stacked from y 0; endAtAllowedBreak runs after setLineWidth,
    // which sets Qt's own line end that it reads.
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(width);
        endAtAllowedBreak(line, m_breaks, int(m_laidText.size()));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout->endLayout();
    m_laidWidth = width;
    // Rounding up keeps fractional line heights from clipping the last line: three lines of 15.4
    // give 47.
    m_laidHeight = int(std::ceil(y));
    return m_laidHeight;
}

QRect WrappingText::textRect() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

QPointF WrappingText::textOrigin() const
{
    const QRect area = textRect();
    // Room beyond the text's height is halved for vertical centring or put above for bottom
    // alignment, top otherwise; a text taller than the area gets no offset.
    const int spare = std::max(0, area.height() - layOut(area.width()));
    int offset = 0;
    if (alignment() & Qt::AlignVCenter)
        offset = spare / 2;
    else if (alignment() & Qt::AlignBottom)
        offset = spare;
    return QPointF(area.left(), area.top() + offset);
}

int WrappingText::measuredHeight(int width) const
{
    width = std::max(width, 1);
    // Cached heights hold only for unchanged inputs; a stale layout is cleared by layOut anyway.
    if (!isStale()) {
        const auto known = std::find_if(m_heights.cbegin(), m_heights.cend(),
                                        [width](const std::pair<int, int> &entry) { return entry.first == width; });
        if (known != m_heights.cend())
            return known->second;
    }
    // Measuring rewraps the shared layout at this width; paintEvent and positionAt lay out again
    // at the real width through textOrigin.
    const int height = layOut(width);
    // At most kKeptHeights widths are kept, dropping the oldest first.
    if (m_heights.size() == kKeptHeights)
        m_heights.erase(m_heights.begin());
    m_heights.emplace_back(width, height);
    return height;
}

int WrappingText::heightForWidth(int width) const
{
    // The frame and margins, widget size minus text area, so the text is measured at the width it
    // would really get.
    const QSize extra = size() - textRect().size();
    return measuredHeight(width - extra.width()) + extra.height();
}

QSize WrappingText::sizeHint() const
{
    const QSize extra = size() - textRect().size();
    // At the unbounded width each line ends only at its own newlines, so maximumWidth is the
    // widest natural line.
    layOut(kUnbounded);
    // As a wrapping label does: at most some eighty characters wide.
    const int natural = int(std::ceil(m_layout->maximumWidth()));
    // With an average character of 7 pixels the width is capped at 560.
    const int width = std::min(natural, fontMetrics().averageCharWidth() * 80);
    return QSize(width, layOut(width)) + extra;
}

QSize WrappingText::minimumSizeHint() const
{
    const QSize extra = size() - textRect().size();
    // The minimum fits one wide character across and one line down.
    return QSize(fontMetrics().horizontalAdvance(QLatin1Char('W')), fontMetrics().height()) + extra;
}

QStringList WrappingText::lines(int width) const
{
    // The layout is left wrapped at this width, and the strings come from the stored text at each
    // line's range.
    layOut(width);
    QStringList lines;
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        lines.append(m_laidText.mid(line.textStart(), line.textLength()));
    }
    return lines;
}

void WrappingText::setTint(const DualColor &tint)
{
    TextTint::apply(this, tint);
}

void WrappingText::clearTint()
{
    TextTint::apply(this, std::nullopt);
}

QString WrappingText::selection() const
{
    // Laying out first resets anchor and cursor if the text changed, so old indices never slice a
    // new text.
    layOut(textRect().width());
    return text().mid(std::min(m_anchor, m_cursor), std::abs(m_cursor - m_anchor));
}

void WrappingText::select(int start, int length)
{
    layOut(textRect().width());
    const int size = int(text().size());
    // A negative length selects backward: select(5, -10) on 20 characters gives anchor 5 and
    // cursor 0.
    m_anchor = std::clamp(start, 0, size);
    m_cursor = std::clamp(start + length, 0, size);
    update();
}

void WrappingText::selectWhole()
{
    select(0, int(text().size()));
}

bool WrappingText::selectableByMouse() const
{
    return textInteractionFlags() & Qt::TextSelectableByMouse;
}

bool WrappingText::selectableByKeyboard() const
{
    return textInteractionFlags() & Qt::TextSelectableByKeyboard;
}

bool WrappingText::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Copy and Select All belong to the focused text, not to a window shortcut on the same keys.
        auto *key = static_cast<QKeyEvent *>(event);
        // Copy is claimed only with a selection, so with none the window's shortcut still fires;
        // Select All is always claimed.
        if ((key->matches(QKeySequence::Copy) && m_anchor != m_cursor) || key->matches(QKeySequence::SelectAll)) {
            key->accept();
            return true;
        }
        // QLabel would hand the event to a text control this widget never fills.
        return QFrame::event(event);
    }
    if (event->type() == QEvent::Enter) {
        // Checked on each entry, so the cursor follows the current interaction flags.
        if (selectableByMouse())
            setCursor(Qt::IBeamCursor);
        else
            unsetCursor();
    }
    return QLabel::event(event);
}

void WrappingText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The frame is drawn here because QLabel's own painting is bypassed.
    drawFrame(&painter);
    const QPointF origin = textOrigin();
    QList<QTextLayout::FormatRange> selections;
    // An empty range means no selection, so nothing is highlighted.
    if (m_anchor != m_cursor) {
        QTextLayout::FormatRange range;
        range.start = std::min(m_anchor, m_cursor);
        range.length = std::abs(m_cursor - m_anchor);
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections << range;
    }
    painter.setPen(palette().color(foregroundRole()));
    m_layout->draw(&painter, origin, selections);
}

int WrappingText::positionAt(const QPointF &point) const
{
    const QPointF local = point - textOrigin();
    const int lines = m_layout->lineCount();
    // An empty layout has one position, 0.
    if (lines == 0)
        return 0;
    int index = 0;
    // Takes the first line whose bottom lies below the point; points above the text fall on the
    // first line and below it on the last.
    while (index + 1 < lines && local.y() >= m_layout->lineAt(index).rect().bottom())
        ++index;
    return m_layout->lineAt(index).xToCursor(local.x());
}

void WrappingText::setCursorPosition(int position, bool keepAnchor)
{
    // Keeping the anchor extends the selection; otherwise it collapses at the new position.
    if (!keepAnchor)
        m_anchor = position;
    m_cursor = position;
    update();
}

void WrappingText::copySelection(bool primary) const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Nothing is copied without a selection, and the primary selection is skipped where the
    // platform has none.
    if (m_anchor == m_cursor || (primary && !clipboard->supportsSelection()))
        return;
    clipboard->setText(selection(), primary ? QClipboard::Selection : QClipboard::Clipboard);
}

void WrappingText::mousePressEvent(QMouseEvent *event)
{
    if (!selectableByMouse() || event->button() != Qt::LeftButton) {
        QFrame::mousePressEvent(event);
        return;
    }
    // Shift extends from the existing anchor instead of starting anew.
    setCursorPosition(positionAt(event->position()), event->modifiers() & Qt::ShiftModifier);
    m_dragging = true;
}

void WrappingText::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    setCursorPosition(positionAt(event->position()), true);
}

void WrappingText::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton) {
        QFrame::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    // A finished mouse selection goes to the primary selection, not the clipboard.
    copySelection(true);
}

void WrappingText::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!selectableByMouse() || event->button() != Qt::LeftButton) {
        QFrame::mouseDoubleClickEvent(event);
        return;
    }
    const int position = positionAt(event->position());
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text());
    words.setPosition(position);
    // At a boundary the word starts at the click, otherwise at the previous boundary; a missing
    // boundary comes back as -1, read as the start or the text's end.
    const qsizetype start = words.isAtBoundary() ? position : words.toPreviousBoundary();
    words.setPosition(position);
    const qsizetype end = words.toNextBoundary();
    select(int(std::max<qsizetype>(start, 0)),
           int((end < 0 ? text().size() : end) - std::max<qsizetype>(start, 0)));
    // The release that follows puts the word into the primary selection.
    m_dragging = true;
}

void WrappingText::keyPressEvent(QKeyEvent *event)
{
    // Lays out at the current width so the cursor steps below work on the current text.
    layOut(textRect().width());
    // Copy and Select All work even when the text is not selectable by keyboard.
    if (event->matches(QKeySequence::Copy)) {
        copySelection(false);
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectWhole();
    } else if (!selectableByKeyboard()) {
        QFrame::keyPressEvent(event);
    } else if (event->matches(QKeySequence::SelectNextChar)) {
        // Steps by cursor positions, so a cluster of several code units is crossed at once.
        setCursorPosition(m_layout->nextCursorPosition(m_cursor), true);
    } else if (event->matches(QKeySequence::SelectPreviousChar)) {
        setCursorPosition(m_layout->previousCursorPosition(m_cursor), true);
    } else if (event->matches(QKeySequence::SelectNextWord)) {
        setCursorPosition(m_layout->nextCursorPosition(m_cursor, QTextLayout::SkipWords), true);
    } else if (event->matches(QKeySequence::SelectPreviousWord)) {
        setCursorPosition(m_layout->previousCursorPosition(m_cursor, QTextLayout::SkipWords), true);
    } else if (event->matches(QKeySequence::SelectStartOfDocument) || event->matches(QKeySequence::SelectStartOfLine)) {
        // A value is short: Home and End go to its ends, not to those of a wrapped line.
        setCursorPosition(0, true);
    } else if (event->matches(QKeySequence::SelectEndOfDocument) || event->matches(QKeySequence::SelectEndOfLine)) {
        setCursorPosition(int(text().size()), true);
    } else {
        QFrame::keyPressEvent(event);
    }
}

void WrappingText::focusInEvent(QFocusEvent *event)
{
    // Repaints so focus changes show at once.
    update();
    QFrame::focusInEvent(event);
}

void WrappingText::focusOutEvent(QFocusEvent *event)
{
    // As a label does: the selection goes when focus moves on, not for a menu or another window.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_anchor = m_cursor;
    // Repaints to drop a highlight that was collapsed above.
    update();
    QFrame::focusOutEvent(event);
}

void WrappingText::contextMenuEvent(QContextMenuEvent *event)
{
    // QLabel's standard menu acts on its own text control, which this widget leaves empty; the
    // row that holds this text offers its menu instead.
    event->ignore();
}

#include "moc_WrappingText.cpp"
