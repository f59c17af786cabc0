/*
 * Renders model usage three ways. The models card places a donut of token shares beside a table of
 * model, tokens, cost and share, and stacks them when the card gets too narrow. The donut maps the
 * pointer's angle on its ring to a token position and lets CodingAgentModels::hoveredRow pick the
 * row, which dims the other sectors and fills the centre. CodingAgentModelBars lists the first
 * models as bars scaled to the largest. modelRowColor gives each row its brand colour at the row's
 * opacity, and both the sectors and the table dots use it.
 */
#include "CodingAgentModelsCard.h"

#include "Stores/CodingAgent/CodingAgentTotals.h"
#include "UI/AgentBrand.h"
#include "UI/Badges.h"
#include "UI/ColorDot.h"
#include "UI/Formatters.h"
#include "UI/Labels.h"
#include "UI/ClampedLabel.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"

#include "Core/Formatters.h"
#include "UI/SharedVocabulary.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace {

constexpr qsizetype tableRowLimit = 8;
const QColor systemGrey(0x8E, 0x8E, 0x93);

QString escapedToolTip(const QString &text)
{
    // The id is escaped so markup-like characters show literally in the rich-text tooltip, and
    // pre-wrap keeps its spacing.
    return QStringLiteral("<p style='white-space:pre-wrap'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString cellCost(double cost)
{
    // Tiny positive costs would print as $0.00, so they read as <$0.01: 0.004 gives <$0.01, 1.234
    // gives $1.23, and zero stays $0.00.
    if (cost > 0 && cost < 0.01)
        return QStringLiteral("<$0.01");
    return QString::asprintf("$%.2f", cost);
}

QWidget *modelTable(const QList<CodingAgentModels::Row> &rows, QWidget *parent)
{
    auto *table = new QWidget(parent);
    table->setObjectName(QStringLiteral("modelsTable"));
    auto *grid = Layouts::grid(table, 10, 0);
    const QStringList titles{QObject::tr("Model"), SharedVocabulary::tokens(), SharedVocabulary::cost(), QObject::tr("Share")};
    // A width of 0 leaves the model column unfixed so it can stretch; the other three are fixed so
    // numbers line up under their headers.
    const QList<int> widths{0, 64, 72, 52};
    for (int column = 0; column < titles.size(); ++column) {
        auto *header = Labels::tinted(Labels::plain(titles[column], table), VisualColors::muted());
        header->setObjectName(QStringLiteral("modelsHeader"));
        QFont font = header->font();
        font.setWeight(QFont::DemiBold);
        header->setFont(font);
        header->setAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        header->setContentsMargins(0, 0, 0, 6);
        if (widths[column] > 0)
            header->setFixedWidth(widths[column]);
        grid->addWidget(header, 0, column);
    }
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const CodingAgentModels::Row &row = rows[index];
        // Row 0 holds the headers, so data rows start at 1.
        const int line = int(index) + 1;
        auto *model = new QWidget(table);
        model->setObjectName(QStringLiteral("modelCell"));
        model->setFixedHeight(28);
        model->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto *modelRow = Layouts::row(model, 8);
        modelRow->addWidget(new ColorDot(modelRowColor(row), 8, 2, model));
        // Middle elision keeps both ends of a long id visible.
        auto *name = new ClampedLabel(row.id, Qt::ElideMiddle, model);
        name->setObjectName(QStringLiteral("modelName"));
        name->setFont(mono);
        name->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        modelRow->addWidget(name, 1);
        // The tooltip gives the full id when the label is elided.
        model->setToolTip(escapedToolTip(row.id));
        grid->addWidget(model, line, 0);

        auto *tokens = Labels::plain(formatCompactCount(tokenCount(row.tokens)), table, QStringLiteral("modelTokens"));
        auto *cost = Labels::plain(cellCost(row.cost), table, QStringLiteral("modelCost"));
        cost->setToolTip(formatCostUSD(row.cost));
        auto *share = Labels::plain(formatWholePercent(row.share), table, QStringLiteral("modelShare"));
        share->setForegroundRole(QPalette::PlaceholderText);
        const QList<QLabel *> cells{tokens, cost, share};
        for (int column = 0; column < cells.size(); ++column) {
            cells[column]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Cells take the widths of columns 1 to 3, the same as their headers.
            cells[column]->setFixedWidth(widths[column + 1]);
            grid->addWidget(cells[column], line, column + 1);
        }
    }
    // Only the model column stretches.
    grid->setColumnStretch(0, 1);
    return table;
}

} // namespace

DualColor modelRowColor(const CodingAgentModels::Row &row)
{
    // Grey for any brand other than the two named ones.
    DualColor base = DualColor::fixed(systemGrey);
    if (row.brand == AgentBrand::claude)
        base = DualColor::fixed(QColor(0xD9, 0x77, 0x57));
    else if (row.brand == AgentBrand::codex)
        base = DualColor::rgb(0xFFFFFF, 1, 0x1D1D1F, 1);
    // The row's opacity is applied last, so sectors and dots fade alike.
    return base.withOpacity(row.opacity);
}

CodingAgentModelsDonut::CodingAgentModelsDonut(QList<CodingAgentModels::Row> rows, double totalTokens, QWidget *parent)
    : QWidget(parent), m_rows(std::move(rows)), m_totalTokens(totalTokens)
{
    setObjectName(QStringLiteral("modelsDonut"));
    setFixedSize(112, 112);
    setMouseTracking(true);
    QStringList spoken;
    for (const CodingAgentModels::Row &row : std::as_const(m_rows))
        spoken.append(row.id + QLatin1Char(' ') + formatWholePercent(row.share));
    // Announced as each model id and its percentage, joined by commas.
    setAccessibleName(spoken.join(QStringLiteral(", ")));
}

void CodingAgentModelsDonut::setHoveredValue(std::optional<double> value)
{
    // Skips the repaint when the value is unchanged, such as a second clear.
    if (value == m_hoveredValue)
        return;
    m_hoveredValue = value;
    update();
}

std::optional<CodingAgentModels::Row> CodingAgentModelsDonut::hoveredRow() const
{
    return CodingAgentModels::hoveredRow(m_rows, m_hoveredValue);
}

QStringList CodingAgentModelsDonut::centreTexts() const
{
    if (const auto row = hoveredRow())
        return {formatWholePercent(row->share), row->id};
    // With no hovered row the centre shows the total token count.
    return {CodingAgentTotals::compactCount(m_totalTokens), tr("tokens")};
}

double CodingAgentModelsDonut::sectorOpacity(const CodingAgentModels::Row &row) const
{
    const auto hovered = hoveredRow();
    // Sectors dim to 45% only while some other row is hovered.
    return !hovered || hovered->id == row.id ? 1.0 : 0.45;
}

void CodingAgentModelsDonut::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double radius = outer.width() / 2;
    // The hole is 68% of the radius; mouseMoveEvent uses the same ratio for its ring test.
    const double inner = radius * 0.68;
    double sum = 0;
    for (const CodingAgentModels::Row &row : std::as_const(m_rows))
        sum += std::max(0.0, row.tokens);
    if (sum > 0) {
        // A 1.2-point gap at the rim, as an angle: the 112-point widget gives radius 55 and about
        // 1.25 degrees.
        const double insetDegrees = qRadiansToDegrees(1.2 / radius);
        double start = 90; // the top, running clockwise
        for (const CodingAgentModels::Row &row : std::as_const(m_rows)) {
            const double span = 360.0 * std::max(0.0, row.tokens) / sum;
            // Each sector starts where the previous one ended but draws its span minus the gap,
            // shifted by half the gap; a span narrower than the gap draws nothing.
            const double drawn = std::max(0.0, span - insetDegrees);
            QPainterPath path;
            path.arcMoveTo(outer, start - insetDegrees / 2);
            // Qt's angles run counter-clockwise from three o'clock, so the negative sweep goes
            // clockwise.
            path.arcTo(outer, start - insetDegrees / 2, -drawn);
            const QRectF hole(outer.center() - QPointF(inner, inner), QSizeF(inner * 2, inner * 2));
            // Sweeping back along the hole joins the two arcs into one ring segment.
            path.arcTo(hole, start - insetDegrees / 2 - drawn, drawn);
            path.closeSubpath();
            QColor color = modelRowColor(row).resolved(palette());
            // The hover fade multiplies any opacity the colour already has.
            color.setAlphaF(float(color.alphaF() * sectorOpacity(row)));
            painter.fillPath(path, color);
            start -= span;
        }
    }
    const QStringList texts = centreTexts();
    QFont big = font();
    big.setPixelSize(18);
    big.setWeight(QFont::DemiBold);
    QFont small = font();
    small.setPixelSize(11);
    // A 70 by 40 box fits inside the hole, about 75 points across at radius 55; the large line
    // takes 23 points and the small one 16 below it.
    const QRectF centre(outer.center().x() - 35, outer.center().y() - 20, 70, 40);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(big);
    painter.drawText(QRectF(centre.left(), centre.top(), 70, 23), Qt::AlignCenter,
                     QFontMetrics(big).elidedText(texts.value(0), Qt::ElideRight, 70));
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.setFont(small);
    painter.drawText(QRectF(centre.left(), centre.top() + 23, 70, 16), Qt::AlignCenter,
                     QFontMetrics(small).elidedText(texts.value(1), Qt::ElideMiddle, 70));
}

void CodingAgentModelsDonut::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF offset = event->position() - QRectF(rect()).center();
    const double distance = std::hypot(offset.x(), offset.y());
    // Measured from the centre against half the widget's width and 68% of that, matching the drawn
    // ring to within the one-point inset.
    if (distance > width() / 2.0 || distance < width() / 2.0 * 0.68) {
        setHoveredValue(std::nullopt);
        return;
    }
    // atan2(x, -y) is 0 at the top and grows clockwise, as the sectors are painted: a point to the
    // right gives 90, and one to the left gives -90, which becomes 270.
    double degrees = qRadiansToDegrees(std::atan2(offset.x(), -offset.y()));
    if (degrees < 0)
        degrees += 360;
    double sum = 0;
    for (const CodingAgentModels::Row &row : std::as_const(m_rows))
        sum += std::max(0.0, row.tokens);
    // The angle becomes a position along the token sum: with 1000 tokens, 90 degrees gives 250,
    // which hoveredRow matches against the rows.
    setHoveredValue(sum > 0 ? std::optional(sum * degrees / 360.0) : std::nullopt);
}

void CodingAgentModelsDonut::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Leaving the widget clears the hover so no sector stays dimmed.
    setHoveredValue(std::nullopt);
}

CodingAgentModelsCard::CodingAgentModelsCard(const QList<CodingAgentModels::Model> &models, QWidget *parent)
    : CodingAgentModelsCard(models, new QWidget, parent)
{
}

CodingAgentModelsCard::CodingAgentModelsCard(const QList<CodingAgentModels::Model> &models, QWidget *body,
                                             QWidget *parent)
    : DashboardCard(Header{tr("Models"), std::nullopt, tr("%n models", nullptr, int(models.size()))}, body, true, parent)
{
    setObjectName(QStringLiteral("codingAgentModelsCard"));
    setMinimumWidth(1);
    fill(models, body);
}

void CodingAgentModelsCard::fill(const QList<CodingAgentModels::Model> &models, QWidget *body)
{
    if (models.isEmpty()) {
        auto *column = Layouts::column(body);
        auto *empty = Labels::plain(tr("No model usage in this range."), body, QStringLiteral("modelsEmpty"));
        empty->setForegroundRole(QPalette::PlaceholderText);
        empty->setAlignment(Qt::AlignCenter);
        empty->setMinimumHeight(120);
        column->addWidget(empty);
        return;
    }
    // The donut and the table use the same rows, so sector order and table order agree.
    const QList<CodingAgentModels::Row> rows = CodingAgentModels::modelRows(models);
    m_donut = new CodingAgentModelsDonut(rows, CodingAgentModels::totalTokens(models), body);
    m_table = modelTable(rows, body);
    m_table->setMinimumWidth(300);
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, body);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(24);
    m_layout->addWidget(m_donut, 0, Qt::AlignVCenter);
    m_layout->addWidget(m_table, 1);
}

bool CodingAgentModelsCard::isSideBySide() const
{
    // False while only the empty message is shown, since no layout was made then.
    return m_layout && m_layout->direction() == QBoxLayout::LeftToRight;
}

void CodingAgentModelsCard::resizeEvent(QResizeEvent *event)
{
    DashboardCard::resizeEvent(event);
    if (!m_layout)
        return;
    // The side-by-side form needs the donut, the spacing and a table of at least 300 points
    // inside the card's 20-point margins.
    const bool fits = event->size().width() - 40 >= m_donut->width() + 24 + 300;
    const auto direction = fits ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    // Only a change of form touches the layout.
    if (m_layout->direction() == direction)
        return;
    m_layout->setDirection(direction);
    m_layout->setSpacing(fits ? 24 : 16);
    m_layout->setAlignment(m_donut, fits ? Qt::AlignVCenter : Qt::AlignLeft);
    // When stacked, the table drops its minimum so the card can shrink.
    m_table->setMinimumWidth(fits ? 300 : 0);
}

QList<QStringList> CodingAgentModelsCard::tableTexts() const
{
    QList<QStringList> rows;
    if (!m_table)
        return rows;
    // Each row is rebuilt by pairing the label at the same index under each of the four object
    // names.
    const QList<QLabel *> names = m_table->findChildren<QLabel *>(QStringLiteral("modelName"));
    const QList<QLabel *> tokens = m_table->findChildren<QLabel *>(QStringLiteral("modelTokens"));
    const QList<QLabel *> costs = m_table->findChildren<QLabel *>(QStringLiteral("modelCost"));
    const QList<QLabel *> shares = m_table->findChildren<QLabel *>(QStringLiteral("modelShare"));
    for (qsizetype index = 0; index < names.size(); ++index) {
        rows.append({names[index]->text(), tokens.value(index)->text(), costs.value(index)->text(),
                     shares.value(index)->text()});
    }
    return rows;
}

CodingAgentModelBars::CodingAgentModelBars(const QList<CodingAgentModels::Model> &models, int limit, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("codingAgentModelBars"));
    auto *layout = Layouts::column(this);
    const QList<BreakdownItem> list = items(models, limit);
    if (list.isEmpty()) {
        auto *empty = Labels::plain(tr("No model usage in this range."), this, QStringLiteral("modelsEmpty"));
        empty->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(empty);
    } else {
        layout->addWidget(new BreakdownBarList(list, this));
    }
}

QList<BreakdownItem> CodingAgentModelBars::items(const QList<CodingAgentModels::Model> &models, int limit)
{
    // A negative limit shows nothing; a limit past the end shows every model.
    const QList<CodingAgentModels::Model> shown = models.mid(0, std::max(0, limit));
    double largest = 0;
    for (const CodingAgentModels::Model &model : shown)
        largest = std::max(largest, model.inputTokens() + model.outputTokens());
    QList<BreakdownItem> items;
    for (const CodingAgentModels::Model &model : shown) {
        const double tokens = model.inputTokens() + model.outputTokens();
        const std::optional<AgentBrand> brand = AgentBrands::fromModel(model.model());
        // The model name is both id and label. Each bar's fraction is its tokens over the largest,
        // so 300 against 1200 gives 0.25, and all are 0 when the largest is 0. Models without a
        // brand get a fixed light blue.
        items.append(BreakdownItem{model.model(), model.model(), CodingAgentTotals::compactCount(tokens),
                                   largest > 0 ? tokens / largest : 0,
                                   brand ? AgentBrands::color(*brand) : DualColor::fixed(QColor::fromRgbF(0.35f, 0.78f, 0.98f)),
                                   brand});
    }
    return items;
}

#include "moc_CodingAgentModelsCard.cpp"
