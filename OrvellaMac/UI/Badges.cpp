/*
 * Defines the small badge widgets. CapsuleBadge paints through static helpers (badgeFont,
 * capsuleSize, paintCapsule) that item delegates can call without a widget. Its subclasses answer
 * builtInTitle, so a LanguageChange event re-translates their title, while a title given by the
 * caller stays as it is. ExperimentalBadge and OutcomeBadge each hold either a CapsuleBadge or a
 * GlyphLabel in a row layout, picked once at construction, and route later updates to whichever
 * exists. TrendText and AiModelLabel build their text from BadgeText.
 */
#include "UI/Badges.h"

#include "UI/AgentBrand.h"
#include "UI/BadgeText.h"
#include "UI/ClampedLabel.h"
#include "UI/BrandViews.h"
#include "UI/Layouts.h"
#include "UI/StyledCellDelegate.h"
#include "UI/SymbolPainter.h"
#include "UI/TextTint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QTextDocument>

namespace {

// A tooltip that shows `text` as written: text Qt would take for markup is escaped and given as
// rich text; anything else stays plain.
QString plainToolTip(const QString &text)
{
    // Text that Qt would not take for markup is returned untouched.
    return Qt::mightBeRichText(text) ? StyledCell::plainToolTip(text) : text;
}

// These are pixels: the space on each side of the capsule's content, above and below the title,
// and between the symbol and the title.
constexpr double horizontalInset = 8;
constexpr double verticalInset = 3;
constexpr double symbolGap = 3;

} // namespace

// The title doubles as the accessible name. The fixed size policy keeps the capsule at its
// sizeHint.
CapsuleBadge::CapsuleBadge(QString title, DualColor tint, std::optional<QString> systemImage, QWidget *parent)
    : QWidget(parent)
    , m_title(std::move(title))
    , m_tint(std::move(tint))
    , m_systemImage(std::move(systemImage))
{
    setObjectName(QStringLiteral("capsuleBadge"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_title);
}

// The width depends on the title, so the layout is asked to measure again before repainting.
void CapsuleBadge::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    setAccessibleName(m_title);
    updateGeometry();
    update();
}

void CapsuleBadge::setTint(const DualColor &tint, const std::optional<QString> &systemImage)
{
    if (tint == m_tint && systemImage == m_systemImage)
        return;
    // Only gaining or losing a symbol changes the width. A new tint or a different symbol name
    // just repaints.
    const bool resized = systemImage.has_value() != m_systemImage.has_value();
    m_tint = tint;
    m_systemImage = systemImage;
    if (resized)
        updateGeometry();
    update();
}

// A badge with no built-in title returns nullopt here and keeps its text.
void CapsuleBadge::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    if (const std::optional<QString> title = builtInTitle())
        setTitle(*title);
}

QFont CapsuleBadge::badgeFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    return font;
}

// If the title advances 40 and the line height is 14, the width is 40 + 16 = 56. A symbol adds
// 11.2 + 3, giving 70.2, rounded up to 71. The height is 14 + 6 = 20.
QSize CapsuleBadge::capsuleSize(const QFont &base, const QString &title, bool hasSymbol)
{
    const QFontMetricsF metrics(badgeFont(base));
    double width = metrics.horizontalAdvance(title) + 2 * horizontalInset;
    if (hasSymbol)
        width += metrics.height() * 0.8 + symbolGap;
    return QSize(int(std::ceil(width)), int(std::ceil(metrics.height() + 2 * verticalInset)));
}

QSize CapsuleBadge::sizeHint() const
{
    return capsuleSize(font(), m_title, m_systemImage.has_value());
}

// The painter's state is saved and restored, so a delegate's painter comes back unchanged.
void CapsuleBadge::paintCapsule(QPainter &painter, const QRectF &capsule, const QFont &base, const QPalette &palette,
                                const QString &title, const DualColor &tint, const std::optional<QString> &systemImage,
                                bool onSelection)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = onSelection ? palette.color(QPalette::HighlightedText) : tint.resolved(palette);
    // Insetting by half a pixel centres the one-pixel border on whole pixels. The radius of half
    // the height makes the ends fully round.
    const QRectF outline = capsule.adjusted(0.5, 0.5, -0.5, -0.5);
    const double radius = outline.height() / 2;
    if (onSelection) {
        QColor fill = color;
        fill.setAlphaF(0.22f);
        painter.setBrush(fill);
        painter.setPen(QPen(color, 1));
    } else if (isNeutralTint(tint)) {
        QColor fill = palette.color(QPalette::WindowText);
        fill.setAlphaF(0.06f);
        painter.setBrush(fill);
        painter.setPen(QPen(VisualColors::hairline().resolved(palette), 1));
    } else {
        QColor fill = color;
        // The tint's own alpha scales the fill, so a translucent tint gives a fainter fill.
        fill.setAlphaF(color.alphaF() * 0.14f);
        painter.setBrush(fill);
        painter.setPen(Qt::NoPen);
    }
    painter.drawRoundedRect(outline, radius, radius);
    const QFont font = badgeFont(base);
    const QFontMetricsF metrics(font);
    double x = capsule.left() + horizontalInset;
    // The symbol is a square 0.8 of the line height, centred vertically, and it pushes the title
    // right by its side plus the gap.
    if (systemImage) {
        const double side = metrics.height() * 0.8;
        SymbolPainter::paint(painter, QRectF(x, capsule.top() + (capsule.height() - side) / 2, side, side), *systemImage, color);
        x += side + symbolGap;
    }
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRectF(x, capsule.top(), capsule.right() - x, capsule.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.restore();
}

void CapsuleBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintCapsule(painter, QRectF(rect()), font(), palette(), m_title, m_tint, m_systemImage);
}

GlyphLabel::GlyphLabel(QString systemImage, QString text, DualColor color, QWidget *parent)
    : QWidget(parent)
    , m_systemImage(std::move(systemImage))
    , m_text(std::move(text))
    , m_color(std::move(color))
{
    setObjectName(QStringLiteral("glyphLabel"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Only new text changes the width, because the symbol is always a square as tall as the font.
void GlyphLabel::setGlyph(const QString &systemImage, const QString &text, const DualColor &color)
{
    if (systemImage == m_systemImage && text == m_text && color == m_color)
        return;
    const bool resized = text != m_text;
    m_systemImage = systemImage;
    m_text = text;
    m_color = color;
    if (resized)
        updateGeometry();
    update();
}

QSize GlyphLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    const double symbol = metrics.height();
    // With a line height of 16 and text advancing 30, the hint is 16 + 4 + 30 = 50 wide by 16
    // high. Without text it is a 16×16 square.
    const double width = m_text.isEmpty() ? symbol : symbol + 4 + metrics.horizontalAdvance(m_text);
    return QSize(int(std::ceil(width)), int(std::ceil(metrics.height())));
}

void GlyphLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor color = m_color.resolved(palette());
    const double symbol = QFontMetricsF(font()).height();
    SymbolPainter::paint(painter, QRectF(0, (height() - symbol) / 2, symbol, symbol), m_systemImage, color);
    if (!m_text.isEmpty()) {
        painter.setPen(color);
        painter.drawText(QRectF(symbol + 4, 0, width() - symbol - 4, height()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    }
}

namespace {

// Holds one inner view without margins, so a badge can be either of two views.
QHBoxLayout *singleViewLayout(QWidget *owner)
{
    auto *layout = Layouts::row(owner);
    owner->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return layout;
}

// Each call translates again, so callers get the current language after a LanguageChange.
QString defaultBadgeTitle()
{
    return QCoreApplication::translate("Badges", "Default");
}

QString archivedBadgeTitle()
{
    return QCoreApplication::translate("Badges", "Archived");
}

QString experimentalBadgeTitle()
{
    return QCoreApplication::translate("Badges", "Experimental");
}

} // namespace

DefaultBadge::DefaultBadge(QWidget *parent)
    : CapsuleBadge(defaultBadgeTitle(), VisualColors::accent(), std::nullopt, parent)
{
}

std::optional<QString> DefaultBadge::builtInTitle() const
{
    return defaultBadgeTitle();
}

ArchivedBadge::ArchivedBadge(QWidget *parent)
    : CapsuleBadge(archivedBadgeTitle(), VisualColors::secondary(), QStringLiteral("archivebox"), parent)
{
}

std::optional<QString> ArchivedBadge::builtInTitle() const
{
    return archivedBadgeTitle();
}

// The raw role is kept so builtInTitle can run BadgeText::role again in the new language.
RoleBadge::RoleBadge(const QString &role, QWidget *parent)
    : CapsuleBadge(BadgeText::role(role).title,
                   BadgeText::role(role).isNeutral ? VisualColors::secondary() : VisualColors::accent(), std::nullopt, parent)
    , m_role(role)
{
}

std::optional<QString> RoleBadge::builtInTitle() const
{
    return BadgeText::role(m_role).title;
}

// In compact form m_capsule stays null, so retranslateUi puts the title on this wrapper as its
// tooltip and accessible name.
ExperimentalBadge::ExperimentalBadge(bool isCompact, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("experimentalBadge"));
    QHBoxLayout *layout = singleViewLayout(this);
    if (isCompact)
        layout->addWidget(new GlyphLabel(QStringLiteral("flask"), QString(), VisualColors::warning(), this));
    else
        layout->addWidget(m_capsule = new CapsuleBadge(experimentalBadgeTitle(), VisualColors::warning(), std::nullopt, this));
    retranslateUi();
}

void ExperimentalBadge::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

void ExperimentalBadge::retranslateUi()
{
    const QString title = experimentalBadgeTitle();
    if (m_capsule) {
        m_capsule->setTitle(title);
        return;
    }
    setToolTip(title);
    setAccessibleName(title);
}

// The inner view starts with an empty title and no symbol, and setOutcome fills them in straight
// away.
OutcomeBadge::OutcomeBadge(bool isSuccess, Style style, const QString &successTitle, const QString &failureTitle,
                           const std::optional<QString> &failureDetail, QWidget *parent)
    : QWidget(parent)
    , m_style(style)
{
    setObjectName(QStringLiteral("outcomeBadge"));
    QHBoxLayout *layout = singleViewLayout(this);
    if (style == Style::capsule) {
        m_capsule = new CapsuleBadge(QString(), VisualColors::success(), std::nullopt, this);
        layout->addWidget(m_capsule);
    } else {
        m_glyph = new GlyphLabel(QString(), QString(), VisualColors::success(), this);
        layout->addWidget(m_glyph);
    }
    setOutcome(isSuccess, successTitle, failureTitle, failureDetail);
}

// A failure in capsule style shows failureTitle in the danger colour with the xmark symbol. Its
// tooltip is the detail if one was given, otherwise empty. The symbol style shows no text, so it
// falls back to the title as its tooltip.
void OutcomeBadge::setOutcome(bool isSuccess, const QString &successTitle, const QString &failureTitle,
                              const std::optional<QString> &failureDetail)
{
    const QString title = isSuccess ? successTitle : failureTitle;
    const DualColor color = isSuccess ? VisualColors::success() : VisualColors::danger();
    const QString symbol = isSuccess ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.circle.fill");
    if (m_capsule) {
        m_capsule->setTitle(title);
        m_capsule->setTint(color, symbol);
    } else {
        m_glyph->setGlyph(symbol, m_style == Style::label ? title : QString(), color);
    }
    setAccessibleName(title);
    // The detail is the service's text: shown as written, never read as markup.
    if (!isSuccess && failureDetail)
        setToolTip(plainToolTip(*failureDetail));
    else if (m_style == Style::symbol)
        setToolTip(plainToolTip(title));
    else
        setToolTip(QString());
}

// The locale comes from the parent because the label does not exist yet while its base is being
// built. Plain text format keeps the arrow text from being read as markup.
TrendText::TrendText(double change, QWidget *parent)
    : QLabel(BadgeText::trend(change, parent ? parent->locale() : QLocale()), parent)
    , m_change(change)
{
    setObjectName(QStringLiteral("trendText"));
    setTextFormat(Qt::PlainText);
    TextTint::apply(this, change >= 0 ? VisualColors::success() : VisualColors::danger());
    QFont font = this->font();
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    setFont(font);
    setAccessibleName(BadgeText::trendAccessibilityLabel(change, locale()));
}

// Only the accessible name is rebuilt here; the visible text stays as it was set at construction.
void TrendText::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(BadgeText::trendAccessibilityLabel(m_change, locale()));
}

AiModelLabel::AiModelLabel(const QString &name, double markSize, bool showsProvider, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("aiModelLabel"));
    auto *layout = Layouts::row(this, 6);
    const ModelFamilyStyle style = modelFamilyStyle(name);
    if (style.brand)
        layout->addWidget(new AgentBrandMark(*style.brand, markSize, this));
    else {
        auto *symbol = new GlyphLabel(style.symbol, QString(), style.color, this);
        QFont symbolFont = symbol->font();
        // For a markSize of 16 the symbol's font is 14 pixels in a 16×16 box. The font never drops
        // below one pixel.
        symbolFont.setPixelSize(std::max(1, qRound(markSize - 2)));
        symbol->setFont(symbolFont);
        symbol->setFixedSize(qRound(markSize), qRound(markSize));
        layout->addWidget(symbol);
    }
    // An empty name shows a dash in the placeholder colour in place of the text.
    if (name.isEmpty()) {
        auto *dash = new QLabel(QStringLiteral("—"), this);
        dash->setObjectName(QStringLiteral("modelName"));
        dash->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(dash, 1);
        return;
    }
    auto *text = new ClampedLabel(BadgeText::modelName(name, showsProvider), Qt::ElideMiddle, this);
    text->setObjectName(QStringLiteral("modelName"));
    // The ignored horizontal policy lets the name shrink to whatever room the row gives it,
    // eliding in the middle. The tooltip keeps the full name, provider included.
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text->setToolTip(plainToolTip(name));
    layout->addWidget(text, 1);
}

#include "moc_Badges.cpp"
