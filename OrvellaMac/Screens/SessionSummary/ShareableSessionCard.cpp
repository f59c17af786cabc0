/*
 * Lays out and paints a fixed-width share card for one session: a gradient background with glows,
 * a header with brand line, title and description, three stat tiles, a two-column grid of detail
 * tiles, a divider, and a footer with logo, tagline, login and avatar. measure wraps the texts and
 * works out each section's height into Metrics. size adds those heights together with the padding
 * and spacing constants. paint draws the sections top to bottom in the same order, each paint step
 * returning the y where the next begins. A change to a section's height must therefore be made in
 * both measure and the matching paint step, or the card's size and its drawing drift apart. All
 * fonts come from cardFont at pixel sizes, so the layout follows those numbers rather than the
 * screen's point scaling.
 */
#include "ShareableSessionCard.h"

#include "SessionSummaryText.h"

#include "UI/AgentBrand.h"
#include "UI/SymbolPainter.h"

#include "Core/Formatters.h"
#include "UI/SharedVocabulary.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextLayout>

#include <cmath>

namespace {

// Texts in the "ShareableSessionCard" context.
struct ShareableSessionCardTr
{
    Q_DECLARE_TR_FUNCTIONS(ShareableSessionCard)
};

QColor white(double opacity)
{
    QColor color(Qt::white);
    color.setAlphaF(float(opacity));
    return color;
}

// Components and opacity are fractions from 0 to 1.
QColor rgb(double r, double g, double b, double opacity = 1)
{
    QColor color = QColor::fromRgbF(float(r), float(g), float(b));
    color.setAlphaF(float(opacity));
    return color;
}

// Starts from the application font and rounds the pixel size to a whole number. The monospace
// variant names a family and also sets a style hint, so a substitute is picked if that family is
// absent. Letter spacing is set only when non-zero.
QFont cardFont(double pixels, QFont::Weight weight, double letterSpacing = 0, bool monospaced = false)
{
    QFont font = QGuiApplication::font();
    if (monospaced) {
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
        font.setStyleHint(QFont::Monospace);
    }
    font.setPixelSize(int(std::lround(pixels)));
    font.setWeight(weight);
    if (letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return font;
}

// The lines of a wrapped text, at most `maxLines`, the last one elided when text is left over.
QStringList wrappedLines(const QString &text, const QFont &font, double width, int maxLines)
{
    // Paragraphs split on newlines are laid out one at a time at the given width, and lines are
    // collected until maxLines is reached.
    QStringList lines;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size() && lines.size() < maxLines; ++p) {
        QTextLayout layout(paragraphs[p], font);
        layout.beginLayout();
        qsizetype consumed = 0;
        while (lines.size() < maxLines) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            lines << paragraphs[p].mid(line.textStart(), line.textLength());
            // consumed records where the last kept line ends in its paragraph, so leftover text
            // can be detected after the layout loop stops.
            consumed = line.textStart() + line.textLength();
        }
        layout.endLayout();
        // The ellipsis is added only when the cap has been hit and either this paragraph has text
        // left or more paragraphs follow. The outer loop then stops, so the ellipsis is added
        // once. Example: maxLines 2 and a paragraph that wraps into three lines keeps two, and the
        // second ends in "…".
        const bool rest = lines.size() == maxLines && (consumed < paragraphs[p].size() || p + 1 < paragraphs.size());
        if (rest) {
            const QFontMetricsF metrics(font);
            lines.last() = metrics.elidedText(lines.last().trimmed() + QStringLiteral("…"), Qt::ElideRight, width);
        }
    }
    return lines;
}

// A symbol of the kit; "number" is written as "#" where the kit has no drawing of it.
void paintSymbol(QPainter &painter, const QRectF &box, const QString &symbol, const QColor &color)
{
    if (symbol == QLatin1String("number") && !SymbolPainter::knows(symbol)) {
        // save and restore keep the caller's font and pen. The glyph is drawn at 1.1 times the box
        // height in a box 2 pixels larger on every side.
        painter.save();
        painter.setFont(cardFont(box.height() * 1.1, QFont::Bold));
        painter.setPen(color);
        painter.drawText(box.adjusted(-2, -2, 2, 2), Qt::AlignCenter, QStringLiteral("#"));
        painter.restore();
        return;
    }
    SymbolPainter::paint(painter, box, symbol, color);
}

// contentSpacing is the gap between the card's sections; tileSpacing is the gap between
// neighbouring tiles, across and down.
constexpr double contentSpacing = 24;
constexpr double tileSpacing = 10;

} // namespace

// Measured layout shared by size, avatarRect and paint, so each of them works from the same
// wrapped lines and heights.
struct ShareableSessionCard::Metrics
{
    double contentWidth = 0;
    QStringList titleLines;
    QStringList descriptionLines;
    double headerHeight = 0;
    double statTileHeight = 0;
    double detailTileHeight = 0;
    int detailRows = 0;
    double footerHeight = 0;
};

// The constructor only stores its inputs; nothing is measured until size, avatarRect or paint is
// called.
ShareableSessionCard::ShareableSessionCard(SessionDetailData session, QImage avatar, QString login, QTimeZone zone,
                                           double cardWidth)
    : m_session(std::move(session))
    , m_avatar(std::move(avatar))
    , m_login(std::move(login))
    , m_zone(std::move(zone))
    , m_width(cardWidth)
{
}

QString ShareableSessionCard::title() const
{
    return SessionSummaryText::shareCardTitle(m_session);
}

QString ShareableSessionCard::brandLine() const
{
    return SessionSummaryText::shareCardBrandLine(m_session);
}

std::vector<ShareableSessionCard::Tile> ShareableSessionCard::statTiles() const
{
    // Exactly three tiles in a fixed order, each with its own accent colour. The token count is
    // rounded before compact formatting. The "number" symbol may fall back to a drawn "#".
    return {
        {SharedVocabulary::tokens(), QStringLiteral("number"),
         formatCompactCount(SessionSummaryText::roundedTokens(m_session.totalTokens)), rgb(0.55, 0.47, 0.95)},
        {ShareableSessionCardTr::tr("Total Cost"), QStringLiteral("dollarsign.circle.fill"), formatCostUSD(m_session.totalCost),
         rgb(0.99, 0.72, 0.07)},
        {SharedVocabulary::duration(), QStringLiteral("clock.fill"), formatCompactDuration(m_session.duration),
         rgb(0.35, 0.78, 0.98)},
    };
}

std::vector<ShareableSessionCard::Tile> ShareableSessionCard::detailTiles() const
{
    // Project, Agent, Terminal and Location appear only when their text helper returns a value.
    // Started At is always added last, so there are between one and five tiles. Their accent stays
    // default because detail tiles are painted in white tones.
    std::vector<Tile> tiles;
    if (const auto project = SessionSummaryText::shareProjectName(m_session))
        tiles.push_back({ShareableSessionCardTr::tr("Project"), QStringLiteral("folder.fill"), *project, {}});
    if (const auto agent = SessionSummaryText::shareAgentText(m_session))
        tiles.push_back({ShareableSessionCardTr::tr("Agent"), QStringLiteral("sparkles"), *agent, {}});
    if (const auto terminal = SessionSummaryText::shareTerminalText(m_session))
        tiles.push_back({ShareableSessionCardTr::tr("Terminal"), QStringLiteral("terminal.fill"), *terminal, {}});
    if (const auto location = SessionSummaryText::shareLocationText(m_session))
        tiles.push_back({ShareableSessionCardTr::tr("Location"), QStringLiteral("mappin.and.ellipse"), *location, {}});
    tiles.push_back({ShareableSessionCardTr::tr("Started At"), QStringLiteral("clock"),
                     SessionSummaryText::shareStartedAtText(m_session.startTime, m_zone), {}});
    return tiles;
}

ShareableSessionCard::Metrics ShareableSessionCard::measure() const
{
    Metrics metrics;
    // The content width is the card width minus padding on both sides.
    metrics.contentWidth = m_width - 2 * padding;
    const QFontMetricsF brand(cardFont(11, QFont::DemiBold));
    const QFont titleFont = cardFont(22, QFont::Bold);
    const QFont descriptionFont = cardFont(13, QFont::Normal);
    metrics.titleLines = wrappedLines(title(), titleFont, metrics.contentWidth, 2);
    if (SessionSummaryText::isPresent(m_session.summaryDescription))
        metrics.descriptionLines = wrappedLines(*m_session.summaryDescription, descriptionFont, metrics.contentWidth, 3);
    // The brand line is at least 14 pixels tall to fit the brand mark. Then come a 10-pixel gap
    // and the title lines. The description adds its own 10-pixel gap and lines only when it has
    // any lines.
    metrics.headerHeight = std::max(14.0, brand.height()) + 10
                           + QFontMetricsF(titleFont).lineSpacing() * metrics.titleLines.size();
    if (!metrics.descriptionLines.isEmpty())
        metrics.headerHeight += 10 + QFontMetricsF(descriptionFont).lineSpacing() * metrics.descriptionLines.size();
    // These paddings, 12 above and below and 6 between label and value, match the insets
    // paintStats uses. The value height is taken from the largest, 20-pixel font.
    metrics.statTileHeight = 12 + QFontMetricsF(cardFont(11, QFont::DemiBold)).height() + 6
                             + QFontMetricsF(cardFont(20, QFont::Bold)).height() + 12;
    // 10 + label + 4 + value + 10 matches the 10-pixel inset and 4-pixel gap in paintDetails.
    metrics.detailTileHeight = 10 + QFontMetricsF(cardFont(9, QFont::DemiBold)).height() + 4
                               + QFontMetricsF(cardFont(12, QFont::Medium, 0, true)).height() + 10;
    // Rows are tiles divided by two, rounded up: five tiles give three rows.
    metrics.detailRows = int((detailTiles().size() + 1) / 2);
    metrics.footerHeight = std::max(36.0, QFontMetricsF(cardFont(13, QFont::DemiBold)).height() + 1
                                              + QFontMetricsF(cardFont(9, QFont::Normal)).height());
    return metrics;
}

QSizeF ShareableSessionCard::size() const
{
    const Metrics metrics = measure();
    // There is always at least one detail tile, so the row count is never zero. Example: three
    // rows of 50 with spacing 10 give 170.
    const double details = metrics.detailRows * metrics.detailTileHeight + (metrics.detailRows - 1) * tileSpacing;
    // Top to bottom: padding, header, stats, details, a 1-pixel divider and footer, with
    // contentSpacing between each pair, then padding. The total is rounded up to a whole pixel.
    const double height = padding + metrics.headerHeight + contentSpacing + metrics.statTileHeight + contentSpacing
                          + details + contentSpacing + 1 + contentSpacing + metrics.footerHeight + padding;
    return {m_width, std::ceil(height)};
}

QRectF ShareableSessionCard::avatarRect() const
{
    // The avatar sits at the right edge of the footer band and is centred in it vertically; the
    // band's top is counted back from the card's bottom.
    const double footer = measure().footerHeight;
    const double top = size().height() - padding - footer;
    return {m_width - padding - avatarSide, top + (footer - avatarSide) / 2, avatarSide, avatarSide};
}

void ShareableSessionCard::paint(QPainter &painter) const
{
    const Metrics metrics = measure();
    const QRectF bounds(QPointF(0, 0), size());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QPainterPath shape;
    // Clipping to the rounded card shape keeps the background and glows inside the corners.
    shape.addRoundedRect(bounds, cornerRadius, cornerRadius);
    painter.setClipPath(shape);
    paintBackground(painter, bounds);

    double top = padding;
    // Each paint step returns the bottom of what it drew, and the spacing here mirrors the sum in
    // size.
    top = paintHeader(painter, top, metrics) + contentSpacing;
    top = paintStats(painter, top, metrics) + contentSpacing;
    top = paintDetails(painter, top, metrics) + contentSpacing;
    painter.fillRect(QRectF(padding, top, metrics.contentWidth, 1), white(0.12));
    paintFooter(painter, top + 1 + contentSpacing, metrics);
    painter.restore();
}

void ShareableSessionCard::paintBackground(QPainter &painter, const QRectF &bounds) const
{
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    gradient.setColorAt(0, rgb(0.02, 0.03, 0.09));
    gradient.setColorAt(0.5, rgb(0.06, 0.08, 0.18));
    gradient.setColorAt(1, rgb(0.02, 0.03, 0.09));
    painter.fillRect(bounds, gradient);
    // Two soft glows: circles whose edge fades over the blur radius.
    const auto glow = [&](QColor color, double diameter, double blur, QPointF offset) {
        // The gradient stays solid out to radius (d/2 − blur) and fades to transparent at d/2 +
        // blur. For the purple glow, d = 220 and blur = 60 give a radius of 170, with the solid
        // core ending at 50/170 ≈ 0.29.
        const QPointF centre = bounds.center() + offset;
        const double radius = diameter / 2 + blur;
        QRadialGradient fade(centre, radius);
        const double core = std::max(0.0, (diameter / 2 - blur) / radius);
        fade.setColorAt(0, color);
        fade.setColorAt(core, color);
        color.setAlphaF(0);
        fade.setColorAt(1, color);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fade);
        painter.drawEllipse(centre, radius, radius);
    };
    QColor purple = rgb(0.69, 0.32, 0.87, 0.20);
    QColor blue = rgb(0.0, 0.48, 1.0, 0.18);
    // The offsets are from the card's centre: purple toward the upper right, blue toward the lower
    // left.
    glow(purple, 220, 60, QPointF(200, -160));
    glow(blue, 240, 70, QPointF(-180, 220));
}

double ShareableSessionCard::paintHeader(QPainter &painter, double top, const Metrics &metrics) const
{
    const QFont brandFont = cardFont(11, QFont::DemiBold, 2);
    const double lineHeight = std::max(14.0, QFontMetricsF(brandFont).height());
    double x = padding;
    // A session with an agent brand gets a 14-pixel brand mark in the brand's dark colour;
    // otherwise a 6-pixel green dot. Either way, the brand text starts 6 pixels after it.
    if (const auto brand = m_session.agentBrand()) {
        SymbolPainter::paintBrandMark(painter, QRectF(x, top + (lineHeight - 14) / 2, 14, 14), *brand,
                                      AgentBrands::color(*brand).dark);
        x += 14 + 6;
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(rgb(0.20, 0.78, 0.35));
        painter.drawEllipse(QRectF(x, top + (lineHeight - 6) / 2, 6, 6));
        x += 6 + 6;
    }
    painter.setFont(brandFont);
    painter.setPen(white(0.55));
    painter.drawText(QRectF(x, top, metrics.contentWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, brandLine());
    top += lineHeight + 10;

    const QFont titleFont = cardFont(22, QFont::Bold);
    painter.setFont(titleFont);
    painter.setPen(Qt::white);
    const double titleLine = QFontMetricsF(titleFont).lineSpacing();
    // Lines come from Metrics, already wrapped and capped at two, so the title is never
    // re-measured here.
    for (const QString &line : metrics.titleLines) {
        painter.drawText(QRectF(padding, top, metrics.contentWidth, titleLine), Qt::AlignLeft | Qt::AlignVCenter, line);
        top += titleLine;
    }
    if (!metrics.descriptionLines.isEmpty()) {
        top += 10;
        const QFont descriptionFont = cardFont(13, QFont::Normal);
        painter.setFont(descriptionFont);
        painter.setPen(white(0.70));
        const double descriptionLine = QFontMetricsF(descriptionFont).lineSpacing();
        for (const QString &line : metrics.descriptionLines) {
            painter.drawText(QRectF(padding, top, metrics.contentWidth, descriptionLine),
                             Qt::AlignLeft | Qt::AlignVCenter, line);
            top += descriptionLine;
        }
    }
    return top;
}

double ShareableSessionCard::paintStats(QPainter &painter, double top, const Metrics &metrics) const
{
    const auto tiles = statTiles();
    // Three equal tiles with two gaps between them. Example: a content width of 500 gives tiles of
    // (500 − 20) / 3 = 160.
    const double width = (metrics.contentWidth - 2 * tileSpacing) / 3;
    const QFont symbolFont = cardFont(11, QFont::DemiBold);
    const QFont labelFont = cardFont(10, QFont::DemiBold, 1.2);
    const double labelHeight = QFontMetricsF(symbolFont).height();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile &tile = tiles[i];
        const QRectF box(padding + double(i) * (width + tileSpacing), top, width, metrics.statTileHeight);
        QColor fill = tile.accent;
        fill.setAlphaF(0.10f);
        QColor stroke = tile.accent;
        stroke.setAlphaF(0.25f);
        painter.setBrush(fill);
        painter.setPen(QPen(stroke, 1));
        // Insetting the rectangle by half a pixel keeps the 1-pixel stroke inside the tile's box.
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);

        const QRectF inner = box.adjusted(14, 12, -14, -12);
        paintSymbol(painter, QRectF(inner.left(), inner.top() + (labelHeight - 11) / 2, 11, 11), tile.symbol,
                    tile.accent);
        painter.setFont(labelFont);
        painter.setPen(white(0.60));
        // The label starts 17 pixels in: the 11-pixel symbol plus a 6-pixel gap.
        painter.drawText(QRectF(inner.left() + 17, inner.top(), inner.width() - 17, labelHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, tile.label.toUpper());
        // The value shrinks to 70 % before it is cut.
        QFont valueFont = cardFont(20, QFont::Bold);
        // Steps down one pixel at a time from 20 and keeps the first size whose text fits. If
        // nothing fits, it ends at 14, and the elision below cuts whatever still overflows.
        for (double pixels = 20; pixels >= 14; pixels -= 1) {
            valueFont = cardFont(pixels, QFont::Bold);
            if (QFontMetricsF(valueFont).horizontalAdvance(tile.value) <= inner.width())
                break;
        }
        painter.setFont(valueFont);
        painter.setPen(Qt::white);
        const QRectF valueBox(inner.left(), inner.top() + labelHeight + 6, inner.width(),
                              inner.bottom() - inner.top() - labelHeight - 6);
        painter.drawText(valueBox, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(valueFont).elidedText(tile.value, Qt::ElideRight, inner.width()));
    }
    return top + metrics.statTileHeight;
}

double ShareableSessionCard::paintDetails(QPainter &painter, double top, const Metrics &metrics) const
{
    const auto tiles = detailTiles();
    const double width = (metrics.contentWidth - tileSpacing) / 2;
    const QFont labelFont = cardFont(9, QFont::DemiBold, 1);
    const QFont valueFont = cardFont(12, QFont::Medium, 0, true);
    const double labelHeight = QFontMetricsF(labelFont).height();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile &tile = tiles[i];
        // Tiles fill two columns row by row: index 3 lands in column 1, row 1.
        const QRectF box(padding + double(i % 2) * (width + tileSpacing),
                         top + double(i / 2) * (metrics.detailTileHeight + tileSpacing), width,
                         metrics.detailTileHeight);
        painter.setBrush(white(0.04));
        painter.setPen(QPen(white(0.08), 1));
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        const QRectF inner = box.adjusted(10, 10, -10, -10);
        SymbolPainter::paint(painter, QRectF(inner.left(), inner.top() + (labelHeight - 9) / 2, 9, 9), tile.symbol,
                             white(0.50));
        painter.setFont(labelFont);
        painter.setPen(white(0.50));
        // The label starts 14 pixels in: the 9-pixel symbol plus 5.
        painter.drawText(QRectF(inner.left() + 14, inner.top(), inner.width() - 14, labelHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, tile.label.toUpper());
        painter.setFont(valueFont);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(inner.left(), inner.top() + labelHeight + 4, inner.width(),
                                inner.height() - labelHeight - 4),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(valueFont).elidedText(tile.value, Qt::ElideMiddle, inner.width()));
    }
    // Same height formula as in size, so the divider lands where size has room for it.
    return top + metrics.detailRows * metrics.detailTileHeight + (metrics.detailRows - 1) * tileSpacing;
}

void ShareableSessionCard::paintFooter(QPainter &painter, double top, const Metrics &metrics) const
{
    const double height = metrics.footerHeight;
    // The logo: the service's mark, an "O" ring on the brand gradient.
    const QRectF logo(padding, top + (height - 26) / 2, 26, 26);
    QLinearGradient logoFill(logo.topLeft(), logo.bottomRight());
    logoFill.setColorAt(0, rgb(0.55, 0.47, 0.95));
    logoFill.setColorAt(1, rgb(0.35, 0.78, 0.98));
    painter.setPen(Qt::NoPen);
    painter.setBrush(logoFill);
    painter.drawRoundedRect(logo, 6, 6);
    painter.setPen(QPen(Qt::white, 2.5));
    painter.setBrush(Qt::NoBrush);
    // A white ring of radius 6.5 with a 2.5-pixel pen, centred on the 26-pixel rounded square.
    painter.drawEllipse(logo.center(), 6.5, 6.5);

    const QFont siteFont = cardFont(13, QFont::DemiBold);
    const QFont taglineFont = cardFont(9, QFont::Normal);
    const double siteHeight = QFontMetricsF(siteFont).height();
    const double taglineHeight = QFontMetricsF(taglineFont).height();
    // The site line and the tagline, with a 1-pixel gap between them, are centred as one block in
    // the footer's height.
    const double textTop = top + (height - siteHeight - 1 - taglineHeight) / 2;
    painter.setFont(siteFont);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(logo.right() + 8, textTop, 240, siteHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     ShareableSessionCardTr::tr("orvella.dev"));
    painter.setFont(taglineFont);
    painter.setPen(white(0.50));
    painter.drawText(QRectF(logo.right() + 8, textTop + siteHeight + 1, 240, taglineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, ShareableSessionCardTr::tr("Track your AI coding journey"));

    const QRectF avatar = avatarRect();
    paintAvatar(painter, avatar);
    // With no login, no name is drawn beside the avatar.
    if (!m_login.isEmpty()) {
        const QString login = QLatin1Char('@') + m_login;
        const QFontMetricsF loginMetrics(siteFont);
        // The name box is only as wide as the text plus one pixel, capped at half the content
        // width. It is right-aligned so it ends 8 pixels before the avatar, and anything longer is
        // elided.
        const double width = std::min(loginMetrics.horizontalAdvance(login) + 1, metrics.contentWidth / 2);
        painter.setFont(siteFont);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(avatar.left() - 8 - width, top, width, height), Qt::AlignRight | Qt::AlignVCenter,
                         loginMetrics.elidedText(login, Qt::ElideRight, width));
    }
}

void ShareableSessionCard::paintAvatar(QPainter &painter, const QRectF &box) const
{
    painter.save();
    if (!m_avatar.isNull()) {
        QPainterPath circle;
        circle.addEllipse(box);
        // IntersectClip keeps the card's rounded clip in force while limiting drawing to the
        // circle.
        painter.setClipPath(circle, Qt::IntersectClip);
        // Scaled to fill the circle, the overflow cut evenly.
        const QSizeF image = m_avatar.size();
        // The image is scaled so it covers the box, then centred so any overflow is cut evenly.
        // Example: an 80 × 40 image in a 40 × 40 box keeps scale 1 and loses 20 pixels on each
        // side.
        const double scale = std::max(box.width() / image.width(), box.height() / image.height());
        const QSizeF drawn = image * scale;
        painter.drawImage(QRectF(box.center().x() - drawn.width() / 2, box.center().y() - drawn.height() / 2,
                                 drawn.width(), drawn.height()),
                          m_avatar);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(white(0.10));
        painter.drawEllipse(box);
        // Without an avatar image: a faint disc with a person symbol inset 10 pixels.
        SymbolPainter::paint(painter, box.adjusted(10, 10, -10, -10), QStringLiteral("person.fill"), white(0.70));
    }
    painter.restore();
    painter.setPen(QPen(white(0.25), 1.5));
    painter.setBrush(Qt::NoBrush);
    // The ring is drawn after restore, so it is not limited to the circular clip. The 0.75 inset,
    // half the 1.5 pen, keeps the stroke within the box.
    painter.drawEllipse(box.adjusted(0.75, 0.75, -0.75, -0.75));
}
