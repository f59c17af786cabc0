/*
 * Lays out and paints an inline message as a row of three parts: the symbol label, a column of
 * texts (title, text, then the caller's body layout) and a row of actions. The type picks a symbol
 * and tint, and setSymbol and setTint can override them afterwards. updateIcon re-renders the
 * symbol when the tint, metrics or palette change, and paintEvent fills the background from the
 * same tint. The title and text labels are created on first set, at fixed places in the texts
 * column. applyMetrics pushes the metrics into margins, spacings and alignments.
 */
#include "MessageWidget.h"

#include "CardSurface.h"
#include "Core/Overloaded.h"
#include "Labels.h"
#include "SymbolIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Warning and Error share a symbol and differ only by tint. Information, and any value outside the
// enum, falls through to the info symbol.
QString typeSymbol(MessageWidget::Type type)
{
    switch (type) {
    case MessageWidget::Type::Positive:
        return QStringLiteral("checkmark.circle.fill");
    case MessageWidget::Type::Warning:
    case MessageWidget::Type::Error:
        return QStringLiteral("exclamationmark.triangle.fill");
    case MessageWidget::Type::Information:
        break;
    }
    return QStringLiteral("info.circle");
}

// Information, and any value outside the enum, falls through to the accent blue.
AdaptiveColor typeTint(MessageWidget::Type type)
{
    switch (type) {
    case MessageWidget::Type::Positive:
        return Palette::success;
    case MessageWidget::Type::Warning:
        return Palette::warning;
    case MessageWidget::Type::Error:
        return Palette::danger;
    case MessageWidget::Type::Information:
        break;
    }
    return Palette::accentBlue;
}

} // namespace

MessageWidget::MessageWidget(Type type, QWidget *parent)
    : QWidget(parent)
    , m_type(type)
    , m_symbol(typeSymbol(type))
    , m_tint(typeTint(type))
    , m_row(new QHBoxLayout(this))
    , m_icon(new QLabel(this))
    , m_texts(new QVBoxLayout)
    , m_body(new QVBoxLayout)
    , m_actions(new QHBoxLayout)
{
    // The symbol label gets an empty accessible name; the title and text carry the message.
    m_icon->setAccessibleName(QString());
    m_row->addWidget(m_icon);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_texts->addLayout(m_body);
    // A stretch of 1 gives the texts all spare width, which pushes the actions to the trailing
    // edge.
    m_row->addLayout(m_texts, 1);
    m_actions->setContentsMargins(0, 0, 0, 0);
    m_row->addLayout(m_actions);
    applyMetrics();
    updateIcon();
}

void MessageWidget::setType(Type type)
{
    m_type = type;
    m_symbol = typeSymbol(type);
    m_tint = typeTint(type);
    updateIcon();
    update();
}

void MessageWidget::setSymbol(const QString &symbol)
{
    m_symbol = symbol;
    updateIcon();
}

void MessageWidget::setTint(const Tint &tint)
{
    m_tint = tint;
    updateIcon();
    update();
}

QColor MessageWidget::tintColor() const
{
    // Resolves the tint by its variant alternative. An AdaptiveColor is looked up against the
    // widget's current palette, a QColor is used as is, and a role is read from the palette.
    // Palette-based tints therefore follow a palette change when updateIcon or paint run again.
    return std::visit(Overloaded{[this](const AdaptiveColor &color) { return Palette::color(color, palette()); },
                                 [](const QColor &color) { return color; },
                                 [this](QPalette::ColorRole role) { return palette().color(role); }},
                      m_tint);
}

void MessageWidget::setBackground(Background background, const AdaptiveColor &surfaceFill)
{
    m_background = background;
    m_surfaceFill = surfaceFill;
    update();
}

void MessageWidget::setMetrics(const Metrics &metrics)
{
    m_metrics = metrics;
    applyMetrics();
    updateIcon();
}

void MessageWidget::applyMetrics()
{
    const QMargins &inset = m_metrics.inset;
    // Padding and inset add up side by side. For example, the default padding of 12, 8, 12, 8 plus
    // an inset of 4 on every side gives margins of 16, 12, 16, 12, and the inset part lies outside
    // the painted background.
    m_row->setContentsMargins(m_metrics.padding + inset);
    m_row->setSpacing(m_metrics.spacing);
    m_texts->setSpacing(m_metrics.textSpacing);
    m_body->setSpacing(m_metrics.textSpacing);
    m_row->setAlignment(m_icon, m_metrics.iconAlignment);
    // Only widget items take the alignment. The spacers that addAction puts between actions are
    // skipped, and their widths are not changed by new metrics.
    for (int i = 0; i < m_actions->count(); ++i) {
        if (QWidget *action = m_actions->itemAt(i)->widget())
            m_actions->setAlignment(action, m_metrics.actionAlignment);
    }
}

QLabel *MessageWidget::makeTextLabel(const QString &objectName, int index)
{
    QLabel *label = Labels::wrapping(Labels::plain(QString(), this, objectName));
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_texts->insertWidget(index, label);
    return label;
}

void MessageWidget::setTitle(const QString &title)
{
    if (!m_title)
        m_title = makeTextLabel(QStringLiteral("messageTitle"), 0);
    m_title->setText(title);
}

void MessageWidget::setText(const QString &text)
{
    // Under the title, above the caller's own lines.
    if (!m_text)
        m_text = makeTextLabel(QStringLiteral("messageText"), m_texts->indexOf(m_body));
    m_text->setText(text);
    updateTextHeight();
}

QString MessageWidget::text() const
{
    return m_text ? m_text->text() : QString();
}

void MessageWidget::setMaximumTextLines(int lines)
{
    m_maximumTextLines = lines;
    updateTextHeight();
}

void MessageWidget::updateTextHeight()
{
    if (!m_text)
        return;
    // Example: a line spacing of 16 and a limit of 3 lines cap the text at 48 pixels. Zero or less
    // removes the cap.
    m_text->setMaximumHeight(m_maximumTextLines > 0 ? m_text->fontMetrics().lineSpacing() * m_maximumTextLines
                                                    : QWIDGETSIZE_MAX);
}

void MessageWidget::addAction(QWidget *action)
{
    // The first action keeps a little more room from the texts than the symbol does.
    if (m_actions->isEmpty())
        m_actions->addSpacing(8);
    else
        m_actions->addSpacing(m_metrics.spacing);
    m_actions->addWidget(action, 0, m_metrics.actionAlignment);
}

void MessageWidget::setCloseButtonVisible(bool visible)
{
    // The close button is created on the first show and then kept. Hiding it later only hides it,
    // so its place among the actions stays.
    if (visible && !m_close) {
        m_close = new QToolButton(this);
        m_close->setObjectName(QStringLiteral("messageCloseButton"));
        m_close->setIcon(SymbolIcon::icon(QStringLiteral("xmark")));
        m_close->setAutoRaise(true);
        connect(m_close, &QToolButton::clicked, this, &MessageWidget::closeRequested);
        addAction(m_close);
        // Gives the new button its texts now, because an earlier language change found no button
        // to update.
        retranslateUi();
    }
    if (m_close)
        m_close->setVisible(visible);
}

void MessageWidget::updateIcon()
{
    const QColor tint = tintColor();
    const int size = m_metrics.iconSize;
    m_icon->setFixedSize(size, size);
    m_icon->setProperty("symbol", m_symbol);
    // An empty symbol shows an 8-pixel dot in the tint. Otherwise the symbol is rendered at the
    // icon size and the widget's device pixel ratio.
    m_icon->setPixmap(m_symbol.isEmpty() ? SymbolIcon::dot(tint, 8)
                                         : SymbolIcon::pixmap(m_symbol, size, tint, devicePixelRatioF()));
}

void MessageWidget::retranslateUi()
{
    if (!m_close)
        return;
    m_close->setText(tr("Dismiss"));
    m_close->setToolTip(tr("Dismiss"));
    m_close->setAccessibleName(tr("Dismiss"));
}

void MessageWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A language change retitles the close button, a palette change re-renders the symbol in the
    // re-resolved tint, and a font change recomputes the line cap.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    else if (event->type() == QEvent::PaletteChange)
        updateIcon();
    else if (event->type() == QEvent::FontChange)
        updateTextHeight();
}

void MessageWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset is left unpainted, so the background sits inside the widget by that margin.
    const QRectF area = QRectF(rect()).marginsRemoved(m_metrics.inset.toMarginsF());
    if (m_background == Background::Surface) {
        CardSurface::paint(painter, area, m_metrics.radius, palette(), m_surfaceFill);
        return;
    }
    QColor fill = tintColor();
    // The fill is the tint at 14% opacity, drawn with no outline.
    fill.setAlphaF(0.14f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(area, m_metrics.radius, m_metrics.radius);
}

#include "moc_MessageWidget.cpp"
