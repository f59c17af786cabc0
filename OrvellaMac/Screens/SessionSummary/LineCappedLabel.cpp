/*
 * Keeps the full text apart from what QLabel displays: after the first resize, and after each font
 * change that follows, it replaces the displayed text with the lines cappedLines computes for the
 * contents width, joined by newlines. Until that first resize the label shows the whole text
 * unwrapped. heightForWidth runs the same line computation, so the height the layout reserves is
 * the number of produced lines times the line spacing plus the margins.
 */
#include "LineCappedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>

// maxLines is raised to at least 1; with 1, the first line laid out already takes the elided
// branch in cappedLines.
LineCappedLabel::LineCappedLabel(const QString &text, int maxLines, QWidget *parent)
    : QLabel(parent), m_fullText(text), m_maxLines(std::max(1, maxLines))
{
    setTextFormat(Qt::PlainText);
    // QLabel's own wrapping stays off because line breaks are computed here and set as explicit
    // newlines.
    setWordWrap(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Whole until the layout gives the label its width.
    setText(m_fullText);
}

void LineCappedLabel::setFullText(const QString &text)
{
    if (text == m_fullText)
        return;
    m_fullText = text;
    // Before the first resize the contents width is not final, so the text is shown whole instead
    // of capped at a guessed width.
    if (m_sized)
        relayout();
    else
        setText(m_fullText);
    updateGeometry();
}

QStringList LineCappedLabel::cappedLines(const QString &text, const QFont &font, int width, int maxLines)
{
    QString flat = text;
    // CRLF pairs are replaced before single characters so each pair becomes one space, not two.
    flat.replace(QLatin1String("\r\n"), QLatin1String(" "));
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // A zero or negative width (no layout yet) or empty text yields one line, so heightForWidth
    // still reserves one line spacing.
    if (width <= 0 || flat.isEmpty())
        return {flat};
    QTextLayout layout(flat, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With maxLines 3, lines one and two are kept as laid out; when the third starts,
        // lines.size() is 2, so everything from its start is elided into that line and the loop
        // stops.
        if (lines.size() == maxLines - 1) {
            // The last line allowed takes the rest of the text, cut with an ellipsis.
            const QString rest = flat.mid(line.textStart()).trimmed();
            lines << QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        lines << flat.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

QSize LineCappedLabel::sizeHint() const
{
    // The preferred width is the unwrapped text's advance plus the side margins, and the height is
    // whatever that width yields.
    const int width = fontMetrics().horizontalAdvance(m_fullText) + contentsMargins().left() + contentsMargins().right();
    return {width, heightForWidth(width)};
}

QSize LineCappedLabel::minimumSizeHint() const
{
    // Any width: the text wraps and is cut instead of holding the row wide.
    return {fontMetrics().averageCharWidth() * 4, fontMetrics().lineSpacing()};
}

int LineCappedLabel::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int inner = width - margins.left() - margins.right();
    const qsizetype lines = cappedLines(m_fullText, font(), inner, m_maxLines).size();
    return int(lines) * fontMetrics().lineSpacing() + margins.top() + margins.bottom();
}

void LineCappedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    m_sized = true;
    relayout();
}

void LineCappedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_sized) {
        relayout();
        updateGeometry();
    }
}

void LineCappedLabel::relayout()
{
    const int inner = contentsRect().width();
    // setText runs only when the capped lines differ, so a resize that keeps the same breaks
    // leaves the label unchanged.
    const QString shown = cappedLines(m_fullText, font(), inner, m_maxLines).join(QLatin1Char('\n'));
    if (shown != text())
        setText(shown);
}

#include "moc_LineCappedLabel.cpp"
