/*
 * Shows a log, held as a list of lines, in a read-only plain-text view with one text block per
 * line and each line's colour fixed when it is written. setLines brings the document in step with
 * a new list by the smallest edit it finds: it drops leading blocks, rewrites the last block and
 * appends new ones, and otherwise redraws everything. Every update that passes the revision check
 * ends scrolled to the bottom.
 */
#include "SetupLogConsole.h"

#include "UI/CardSurface.h"
#include "UI/CopyButton.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"

#include <QEvent>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

bool isCommand(const QString &line)
{
    return line.startsWith(QLatin1String("$ "));
}

// Whether `after` is `shown` with lines added, its last line perhaps replaced.
bool continues(const QStringList &shown, const QStringList &after)
{
    // Only shown's lines before its last are compared, so shown [a, b, c] continues into [a, b,
    // c2, d]. Shown must not be empty, since end() - 1 would then precede begin().
    return after.size() >= shown.size() && std::equal(shown.begin(), shown.end() - 1, after.begin());
}

} // namespace

SetupLogConsole::SetupLogConsole(int height, bool showsCopyButton, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("setupLogConsole"));
    auto *layout = Layouts::column(this, 4);
    auto *well = new CardSurface(12, this);
    well->setFill(Palette::wellBackground);
    well->setBorder(Palette::cardBorder);
    well->setFixedHeight(height);
    auto *wellLayout = new QVBoxLayout(well);
    // The padding around the text; the scroll bar keeps close to the well's edge.
    wellLayout->setContentsMargins(14, 12, 4, 12);
    m_text = new QPlainTextEdit(well);
    m_text->setObjectName(QStringLiteral("setupLogText"));
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The well shows through; the text keeps its padding inside it.
    m_text->viewport()->setAutoFillBackground(false);
    m_text->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; }"));
    m_text->document()->setDocumentMargin(0);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(9);
    m_text->setFont(mono);
    wellLayout->addWidget(m_text);
    layout->addWidget(well);
    if (showsCopyButton) {
        m_copy = new CopyButton(tr("Copy Log"), [this] { copyStringToPasteboard(text()); }, this);
        m_copy->setObjectName(QStringLiteral("setupLogCopy"));
        m_copy->setEnabled(false);
        layout->addWidget(m_copy, 0, Qt::AlignRight);
    }
}

QString SetupLogConsole::text() const
{
    return m_lines.join(QLatin1Char('\n'));
}

void SetupLogConsole::setLines(const QStringList &lines, int revision)
{
    // Returns early only when both the revision and the lines are unchanged; a new revision with
    // the same lines still scrolls to the end.
    if (revision == m_revision && lines == m_lines)
        return;
    m_revision = revision;
    const QStringList before = std::exchange(m_lines, lines);
    if (m_copy)
        m_copy->setEnabled(!m_lines.isEmpty());
    // The log grows at its end, its last line may be replaced by a progress line, and its
    // oldest lines drop off once it is full: the console changes only those lines. Anything
    // else redraws it whole.
    QStringList shown = before;
    if (!shown.isEmpty() && !continues(shown, m_lines)) {
        // Tries dropping 1 to 63 of the oldest shown lines, fewer when fewer are shown, until the
        // rest continues into the new lines. Example: shown [a, b, c, d] and new [c, d, e]:
        // dropping 1 leaves [b, c, d], which fails, and dropping 2 leaves [c, d], which continues.
        qsizetype dropped = 1;
        while (dropped < std::min<qsizetype>(shown.size(), 64) && !continues(shown.mid(dropped), m_lines))
            ++dropped;
        if (dropped < shown.size() && continues(shown.mid(dropped), m_lines)) {
            QTextCursor cursor(m_text->document());
            // Selects from the document's start across `dropped` block boundaries, so the removal
            // deletes those leading blocks with their line breaks.
            cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, int(dropped));
            cursor.removeSelectedText();
            shown = shown.mid(dropped);
        } else {
            // No dropped prefix fits, so the document is rebuilt from the new lines.
            shown.clear();
        }
    }
    if (shown.isEmpty()) {
        redraw();
    } else {
        const qsizetype last = shown.size() - 1;
        // The last shown block may hold an earlier text of a progress line. It is rewritten in
        // place with its own line's format.
        if (shown.last() != m_lines.at(last)) {
            QTextCursor cursor(m_text->document()->lastBlock());
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.insertText(m_lines.at(last), lineFormat(m_lines.at(last)));
        }
        for (qsizetype i = shown.size(); i < m_lines.size(); ++i)
            appendLine(m_lines.at(i), false);
    }
    scrollToEnd();
}

void SetupLogConsole::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Line colours live in each block's char format, set when the line was written, so a palette
    // change must rewrite every line.
    if (event->type() == QEvent::PaletteChange)
        redraw();
    if (event->type() == QEvent::LanguageChange && m_copy)
        m_copy->setTitle(tr("Copy Log"));
}

void SetupLogConsole::redraw()
{
    // Clearing leaves one empty block, which the first line fills instead of opening a new one.
    m_text->clear();
    bool first = true;
    for (const QString &line : std::as_const(m_lines)) {
        appendLine(line, first);
        first = false;
    }
}

void SetupLogConsole::appendLine(const QString &line, bool first)
{
    QTextCursor cursor(m_text->document());
    cursor.movePosition(QTextCursor::End);
    if (!first)
        cursor.insertBlock();
    cursor.insertText(line, lineFormat(line));
}

QTextCharFormat SetupLogConsole::lineFormat(const QString &line) const
{
    QTextCharFormat format;
    format.setForeground(Palette::color(isCommand(line) ? Palette::accentBlue : Palette::mutedText, palette()));
    return format;
}

void SetupLogConsole::scrollToEnd()
{
    QScrollBar *bar = m_text->verticalScrollBar();
    bar->setValue(bar->maximum());
}

#include "moc_SetupLogConsole.cpp"
