/*
 * Builds the header shown above each timeline inspector and its status capsule, and maps inspector
 * tones to colours. The constructor lays out the symbol tile, a title of at most two lines, the
 * meta line with its offset label, and the capsule. setFields then pushes each item's values into
 * these widgets. A resize or a new title re-elides the title to the current width. A palette
 * change recolours the meta and offset labels.
 */
#include "InspectorHeaderView.h"


#include "UI/Badges.h"
#include "UI/ClampedLabel.h"
#include "UI/BrandViews.h"
#include "UI/Labels.h"
#include "UI/Palette.h"
#include "UI/WrappingText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVBoxLayout>

using InspectorTexts::Tone;

namespace {

// These four constants set the capsule's geometry, and sizeHint and paintEvent must agree on them.
// The dot sits after the leading padding, and the text starts after the dot and its gap.
constexpr int dotSize = 6;
constexpr int dotGap = 5;
constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 2;
constexpr double tileSize = 28;

QString escapedToolTip(const QString &text)
{
    // The escaped text shows literally in the tooltip instead of being taken as rich text.
    return text.toHtmlEscaped();
}

} // namespace

DualColor inspectorToneColors(Tone tone)
{
    switch (tone) {
    // Primary is a fixed pair of values at 0.85 opacity. It is used for tiles, while text
    // resolution takes the palette's window text instead.
    case Tone::Primary: return DualColor::rgb(0xFFFFFF, 0.85, 0x000000, 0.85);
    case Tone::Secondary: return VisualColors::secondary();
    case Tone::Muted: return DualColor::from(Palette::mutedText);
    case Tone::Info: return DualColor::from(Palette::accentBlue);
    case Tone::Success: return DualColor::from(Palette::success);
    case Tone::Failure: return DualColor::from(Palette::danger);
    case Tone::Warning: return DualColor::from(Palette::warning);
    case Tone::Violet: return DualColor::from(Palette::violet);
    }
    return VisualColors::secondary();
}

QColor inspectorToneColor(Tone tone, const QPalette &palette)
{
    // A primary tone follows the palette's own window text, so it matches untinted labels.
    if (tone == Tone::Primary)
        return palette.color(QPalette::WindowText);
    return inspectorToneColors(tone).resolved(palette);
}

void tintInspectorText(WrappingText *text, Tone tone)
{
    // Primary clears any earlier tint, so text that reverts from another tone takes the inherited
    // colour again.
    if (tone == Tone::Primary)
        text->clearTint();
    else
        text->setTint(inspectorToneColors(tone));
}

StatusCapsule::StatusCapsule(InspectorTexts::Capsule capsule, QWidget *parent)
    : QWidget(parent), m_capsule(std::move(capsule))
{
    setObjectName(QStringLiteral("statusCapsule"));
    setAccessibleName(m_capsule.title);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StatusCapsule::setCapsule(const InspectorTexts::Capsule &capsule)
{
    // An equal capsule causes no geometry or repaint work.
    if (capsule == m_capsule)
        return;
    m_capsule = capsule;
    setAccessibleName(m_capsule.title);
    // The title width changes the size hint, so the layout must ask again.
    updateGeometry();
    update();
}

QFont StatusCapsule::capsuleFont() const
{
    QFont f = font();
    f.setWeight(QFont::DemiBold);
    return f;
}

QSize StatusCapsule::sizeHint() const
{
    const QFontMetrics metrics(capsuleFont());
    // A worked example with a title advance of 40 and a font height of 16: the width is 8*2 + 6 +
    // 5 + 40 = 67 and the height is 2*2 + 16 = 20.
    return {horizontalPadding * 2 + dotSize + dotGap + metrics.horizontalAdvance(m_capsule.title),
            verticalPadding * 2 + metrics.height()};
}

void StatusCapsule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tint = inspectorToneColor(m_capsule.tone, palette());
    QColor fill = tint;
    // The fill is the tint at 14% of the tint's own alpha, so a translucent tint gives a fainter
    // fill.
    fill.setAlphaF(float(tint.alphaF() * 0.14));
    // The half-pixel inset keeps the antialiased edge inside the widget. A corner radius of half
    // the height gives round ends.
    const QRectF capsule = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
    painter.setBrush(tint);
    // The dot is centred vertically, starting at the leading padding.
    painter.drawEllipse(QRectF(horizontalPadding, (height() - dotSize) / 2.0, dotSize, dotSize));
    painter.setPen(tint);
    painter.setFont(capsuleFont());
    const QRect text = rect().adjusted(horizontalPadding + dotSize + dotGap, 0, -horizontalPadding, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, m_capsule.title);
}

InspectorHeaderView::InspectorHeaderView(const Fields &fields, const QLocale &locale, QWidget *parent)
    : QWidget(parent), m_locale(locale)
{
    setObjectName(QStringLiteral("inspectorHeaderView"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    m_tile = new SymbolTile({QString(), tileSize, {}, {}, std::nullopt}, this);
    row->addWidget(m_tile, 0, Qt::AlignVCenter);

    auto *column = new QVBoxLayout;
    column->setSpacing(1);
    m_title = new WrappingText(QString(), this);
    m_title->setObjectName(QStringLiteral("inspectorTitle"));
    Labels::weighted(Labels::selectable(m_title), QFont::DemiBold);
    // Two lines plus a little slack, matching the two lines that fitTitle elides to.
    m_title->setMaximumHeight(QFontMetrics(m_title->font()).lineSpacing() * 2 + 2);
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(m_title);

    auto *meta = new QHBoxLayout;
    meta->setSpacing(4);
    // Cut at its end when the column is narrow; the offset beside it stays whole.
    m_meta = new ClampedLabel(QString(), this);
    m_meta->setObjectName(QStringLiteral("inspectorMeta"));
    m_meta->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The label can shrink to the width of a short time before it is cut.
    m_meta->setMinimumWidth(QFontMetrics(m_meta->font()).horizontalAdvance(QStringLiteral("00:00")));
    meta->addWidget(m_meta, 1);
    m_offset = new QLabel(this);
    m_offset->setObjectName(QStringLiteral("inspectorOffset"));
    m_offset->setTextFormat(Qt::PlainText);
    meta->addWidget(m_offset);
    column->addLayout(meta);
    row->addLayout(column, 1);
    row->addSpacing(4);
    m_capsule = new StatusCapsule({}, this);
    row->addWidget(m_capsule, 0, Qt::AlignVCenter);
    applyColors();
    setFields(fields);
}

void InspectorHeaderView::setFields(const Fields &fields)
{
    const DualColor tint = inspectorToneColors(fields.symbol.tone);
    m_tile->setSpec({fields.symbol.name, tileSize, tint, tint.withOpacity(0.15), std::nullopt});
    m_fullTitle = fields.title;
    m_title->setText(fields.title);
    // The full title is kept in m_fullTitle, so each later resize elides from the whole text
    // again.
    fitTitle();
    QString metaText = InspectorTexts::timeOfDayText(fields.date, m_locale);
    if (fields.kind)
        metaText = *fields.kind + QStringLiteral(" \u00B7 ") + metaText;
    m_meta->setText(metaText);
    const QString toolTip = escapedToolTip(InspectorTexts::fullDateText(fields.date, m_locale));
    m_meta->setToolTip(toolTip);
    if (fields.sessionStart) {
        m_offset->setText(InspectorTexts::offsetText(fields.date, *fields.sessionStart));
        m_offset->setToolTip(toolTip);
    }
    m_offset->setVisible(fields.sessionStart.has_value());
    // Without a status, the capsule keeps its last value but is hidden.
    if (fields.status)
        m_capsule->setCapsule(*fields.status);
    m_capsule->setVisible(fields.status.has_value());
}

QLabel *InspectorHeaderView::offsetLabel() const
{
    return m_offset->isHidden() ? nullptr : m_offset;
}

StatusCapsule *InspectorHeaderView::capsule() const
{
    return m_capsule->isHidden() ? nullptr : m_capsule;
}

QLabel *InspectorHeaderView::metaLabel() const
{
    return m_meta;
}

QString InspectorHeaderView::metaText() const
{
    return m_meta->text();
}

QString InspectorHeaderView::elidedToLines(const QString &text, const QFont &font, int width, int lines)
{
    // A width of zero or less, as before the first layout, returns the text uncut.
    if (width <= 0 || lines <= 0)
        return text;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QString shown;
    for (int line = 0; line < lines; ++line) {
        QTextLine textLine = layout.createLine();
        // When the text needs fewer lines, the layout runs out and the loop stops early.
        if (!textLine.isValid())
            break;
        textLine.setLineWidth(width);
        const QString piece = text.mid(textLine.textStart(), textLine.textLength());
        if (line == lines - 1 && textLine.textStart() + textLine.textLength() < text.size()) {
            const QString rest = text.mid(textLine.textStart()).simplified();
            shown += QFontMetrics(font).elidedText(rest, Qt::ElideRight, width);
            break;
        }
        shown += piece;
    }
    layout.endLayout();
    return shown;
}

void InspectorHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitTitle();
}

void InspectorHeaderView::fitTitle()
{
    const QString shown = elidedToLines(m_fullTitle, m_title->font(), m_title->width(), 2);
    // The text is set only when it changes, which avoids a relayout on every resize.
    if (m_title->text() != shown)
        m_title->setText(shown);
}

void InspectorHeaderView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColors();
}

void InspectorHeaderView::applyColors()
{
    // Only the meta and offset labels get explicit colours. Rebuilding them from the current
    // palette here lets them follow an appearance change.
    QPalette metaPalette = m_meta->palette();
    metaPalette.setColor(QPalette::WindowText, VisualColors::secondary().resolved(palette()));
    m_meta->setPalette(metaPalette);
    QPalette offsetPalette = m_offset->palette();
    offsetPalette.setColor(QPalette::WindowText, inspectorToneColor(Tone::Muted, palette()));
    m_offset->setPalette(offsetPalette);
}

#include "moc_InspectorHeaderView.cpp"
