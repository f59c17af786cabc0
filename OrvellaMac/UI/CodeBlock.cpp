/*
 * Builds a framed code box: a header row (line count, wrap toggle, copy button), a hairline
 * divider, and a read-only monospaced QTextEdit whose fixed height fitTextHeight recomputes. The
 * wrap toggle drives setWraps, which switches the wrap and scroll bar modes and then refits the
 * height. An event filter on the text's viewport refits after every resize, and the first resize
 * marks the block as laid out so that later fits measure the real width. setCode swaps the text
 * and refits, and changeEvent keeps the shell highlighter's dark mode and the translated strings
 * current. CopyableCommand reuses the code font and the same surface painting for a single
 * middle-elided command line.
 */
#include "UI/CodeBlock.h"

#include "Core/Narrowing.h"
#include "UI/Badges.h"
#include "UI/BandedPainting.h"
#include "UI/CodeText.h"
#include "UI/CopyButton.h"
#include "UI/Labels.h"
#include "UI/ClampedLabel.h"
#include "UI/Layouts.h"
#include "UI/ShellSyntaxHighlighter.h"
#include "UI/VisualColors.h"
#include "UI/SharedVocabulary.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The document margin around the text, in pixels. Before layout, fitTextHeight adds it twice, once
// for the top and once for the bottom.
constexpr int textPadding = 10;

// Fills a rounded rectangle with a radius of 10 in the code background, with a 1-pixel hairline
// border. The rectangle is inset by half a pixel so the antialiased pen falls on whole pixels
// inside the widget.
void paintCodeSurface(QWidget *widget)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(VisualColors::codeBackground().resolved(widget->palette()));
    painter.setPen(QPen(VisualColors::hairline().resolved(widget->palette()), 1));
    // A long block is painted a band of rows at a time, on this thread.
    BandedPainting::paint(painter, widget->rect(), Qt::Vertical, [&] {
        painter.drawRoundedRect(QRectF(widget->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    });
}

// The hairline under the header, as wide as the block.
class Divider : public QWidget
{
public:
    // Its height is fixed at 1 pixel, and its width comes from the column layout.
    explicit Divider(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("divider"));
        setFixedHeight(1);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), VisualColors::hairline().resolved(palette()));
    }
};

// Uses the system's fixed-width font at the point size of `base`, so the code matches the size of
// the text around it.
QFont codeFont(const QFont &base)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(base.pointSizeF());
    return font;
}

// A count of one gets its own string. Any other count goes through the %n plural form after
// passing through countShown.
QString lineCountText(qsizetype lines)
{
    return lines == 1 ? CodeBlock::tr("1 line") : CodeBlock::tr("%n lines", nullptr, countShown(lines));
}

} // namespace

CodeBlock::CodeBlock(QString code, Language language, std::optional<int> maxHeight, QWidget *parent)
    : QFrame(parent)
    , m_code(std::move(code))
    , m_maxHeight(maxHeight)
{
    setObjectName(QStringLiteral("codeBlock"));
    // The height is fixed vertically because it comes from the fixed height that fitTextHeight
    // gives the text area, not from the layout stretching the block.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Margins of 1 keep the children inside the 1-pixel border that paintCodeSurface draws.
    auto *layout = Layouts::column(this, 0, QMargins(1, 1, 1, 1));

    auto *header = Layouts::row(nullptr, 8, QMargins(10, 6, 10, 6));
    m_lineCount = new QLabel(this);
    m_lineCount->setObjectName(QStringLiteral("lineCount"));
    m_lineCount->setForegroundRole(QPalette::PlaceholderText);
    header->addWidget(m_lineCount);
    header->addStretch(1);
    m_wrapToggle = new QToolButton(this);
    m_wrapToggle->setObjectName(QStringLiteral("wrapToggle"));
    m_wrapToggle->setCheckable(true);
    // The toggle is checked before it is connected, so no toggled signal fires here. The
    // setWraps(true) call at the end applies the starting mode instead.
    m_wrapToggle->setChecked(true);
    m_wrapToggle->setAutoRaise(true);
    m_wrapToggle->setIcon(symbolIcon(QStringLiteral("text.word.spacing"), palette()));
    connect(m_wrapToggle, &QToolButton::toggled, this, &CodeBlock::setWraps);
    header->addWidget(m_wrapToggle);
    // The copy button reads m_code when it is clicked, so it copies whatever code setCode last
    // set.
    m_copyButton = new CopyButton(QString(), [this] { copyStringToPasteboard(m_code); }, this);
    header->addWidget(m_copyButton);
    layout->addLayout(header);

    layout->addWidget(new Divider(this));

    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("codeText"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setFont(codeFont(font()));
    // A transparent base, together with a viewport that does not fill itself, lets the rounded
    // surface painted by paintEvent show through the text area.
    QPalette transparentBase = m_text->palette();
    transparentBase.setColor(QPalette::Base, Qt::transparent);
    m_text->setPalette(transparentBase);
    m_text->viewport()->setAutoFillBackground(false);
    m_text->document()->setDocumentMargin(textPadding);
    m_text->setAcceptRichText(false);
    m_text->setPlainText(m_code);
    // Only bash text gets a highlighter. For plain text m_highlighter stays null, and changeEvent
    // checks for that.
    if (language == Language::bash) {
        m_highlighter = new ShellSyntaxHighlighter(m_text->document());
        m_highlighter->setDark(DualColor::isDarkPalette(palette()));
        m_highlighter->rehighlight();
    }
    layout->addWidget(m_text);
    // The viewport's resize events are what make fitTextHeight measure the real width.
    m_text->viewport()->installEventFilter(this);
    setWraps(true);
    retranslateUi();
}

// Identical code returns early, which leaves the document, its selection and its scroll position
// as they were.
void CodeBlock::setCode(const QString &code)
{
    if (code == m_code)
        return;
    m_code = code;
    // The highlighter follows the document's change by itself.
    m_text->setPlainText(m_code);
    m_lineCount->setText(lineCountText(lineCount()));
    fitTextHeight();
}

qsizetype CodeBlock::lineCount() const
{
    return codeLineCount(m_code);
}

bool CodeBlock::wraps() const
{
    return m_wrapToggle->isChecked();
}

// In WidgetWidth mode the text wraps at the viewport's width and the horizontal scroll bar is
// hidden. In NoWrap mode a scroll bar appears as needed, and fitTextHeight makes room for it.
void CodeBlock::setWraps(bool wraps)
{
    m_text->setLineWrapMode(wraps ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    m_text->setHorizontalScrollBarPolicy(wraps ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    fitTextHeight();
}

// Example before layout: 3 lines at a line spacing of 16 with the margin of 10 give 3×16 + 2×10 =
// 68. After layout, setTextWidth is set to the viewport's width (or to -1 for unwrapped text), so
// the document's height counts the lines as they are really drawn.
void CodeBlock::fitTextHeight()
{
    QTextDocument *document = m_text->document();
    int height = 0;
    if (!m_laidOut) {
        // Before a layout gives the block its width, the viewport's width is made up: wrapping at
        // it would ask for far more lines than the block will need, and a window around it would
        // grow to that height. Until then the block asks for its unwrapped lines.
        height = int(lineCount() * QFontMetrics(m_text->font()).lineSpacing() + 2 * document->documentMargin());
    } else {
        if (m_text->lineWrapMode() == QTextEdit::WidgetWidth)
            document->setTextWidth(m_text->viewport()->width());
        else
            document->setTextWidth(-1);
        height = int(std::ceil(document->size().height()));
        // When an unwrapped line is wider than the viewport, the horizontal scroll bar takes
        // space, so its height is added to keep the last line in view.
        if (m_text->lineWrapMode() == QTextEdit::NoWrap && document->idealWidth() > m_text->viewport()->width())
            height += m_text->horizontalScrollBar()->sizeHint().height();
    }
    // A height above m_maxHeight is capped, and the QTextEdit scrolls to show the rest.
    if (m_maxHeight)
        height = std::min(height, *m_maxHeight);
    m_text->setFixedHeight(height);
}

bool CodeBlock::eventFilter(QObject *watched, QEvent *event)
{
    // The text's height follows the width its viewport really got.
    if (watched == m_text->viewport() && event->type() == QEvent::Resize) {
        // This is set on the first viewport resize and never cleared, so every later fit uses the
        // laid-out width.
        m_laidOut = true;
        fitTextHeight();
    }
    return QFrame::eventFilter(watched, event);
}

// A palette change recolours the shell highlighting for dark or light appearance, and a language
// change retranslates the header. Both happen before the base class sees the event.
void CodeBlock::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange && m_highlighter)
        m_highlighter->setDark(DualColor::isDarkPalette(palette()));
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QFrame::changeEvent(event);
}

// Also produces the first line-count text, because the constructor calls it.
void CodeBlock::retranslateUi()
{
    m_lineCount->setText(lineCountText(lineCount()));
    m_wrapToggle->setText(tr("Wrap Lines"));
    m_wrapToggle->setToolTip(tr("Wrap Lines"));
    m_copyButton->setTitle(SharedVocabulary::copy());
}

void CodeBlock::paintEvent(QPaintEvent *)
{
    // The text area's background is transparent, so the surface painted here shows behind the
    // code.
    paintCodeSurface(this);
}

CopyableCommand::CopyableCommand(QString command, std::optional<QString> title, bool showsBackground, QWidget *parent)
    : QFrame(parent)
    , m_showsBackground(showsBackground)
{
    setObjectName(QStringLiteral("copyableCommand"));
    // The padding is used only when a background is shown. Without one, the command sits flush
    // with its surroundings.
    auto *layout = Layouts::row(this, 8, showsBackground ? QMargins(10, 6, 10, 6) : QMargins());
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    if (title) {
        auto *caption = new QLabel(*title, this);
        caption->setTextFormat(Qt::PlainText);
        caption->setObjectName(QStringLiteral("commandTitle"));
        caption->setForegroundRole(QPalette::PlaceholderText);
        texts->addWidget(caption);
    }
    // Middle eliding keeps both the start and the end of a long command visible. The Ignored
    // horizontal policy lets the row narrow the label to any width.
    auto *line = new ClampedLabel(command, Qt::ElideMiddle, this);
    line->setObjectName(QStringLiteral("commandText"));
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    line->setFont(codeFont(font()));
    Labels::selectable(line);
    texts->addWidget(line);
    layout->addLayout(texts, 1);
    // The lambda captures the command by value, so it copies the full command rather than the
    // elided text on screen.
    m_copyButton = new CopyButton(SharedVocabulary::copyCommand(), [command] { copyStringToPasteboard(command); }, this);
    m_copyButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout->addWidget(m_copyButton);
}

void CopyableCommand::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        m_copyButton->setTitle(SharedVocabulary::copyCommand());
    QFrame::changeEvent(event);
}

void CopyableCommand::paintEvent(QPaintEvent *)
{
    // Without a background, nothing is painted and the parent's background shows through.
    if (m_showsBackground)
        paintCodeSurface(this);
}

#include "moc_CodeBlock.cpp"
