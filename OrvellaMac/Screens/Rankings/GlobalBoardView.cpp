/*
 * Lays out the global board as four dashboard cards in a scroll area: top commands, top models and
 * coding agents, each a per-day stacked chart over a list of totals, and a word cloud. Every
 * card's header shows the same window text, built from the board's day count. The chart's series
 * colours are copied out of its model before the model moves into the chart, so the totals list
 * can draw its bars in matching colours.
 */
#include "GlobalBoardView.h"

#include "Core/JsonNumber.h"
#include "Core/Narrowing.h"

#include "GlobalBoardCharts.h"

#include "UI/FlowLayout.h"

#include "UI/Charts/DailyBarChart.h"
#include "UI/Charts/SmallCharts.h"
#include "UI/DashboardCard.h"
#include "UI/DashboardScroll.h"
#include "UI/Formatters.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The height of a daily chart on the board; taller where the readout of a busy day needs it.
constexpr int chartHeight = 180;

// Each series' total beside a bar in the series' chart colour, so the list doubles as the legend.
QWidget *seriesList(const std::vector<GlobalBoard::Series> &series, const QList<ChartSeries> &colors, QWidget *parent)
{
    // Bars are scaled against the largest total: a series with a total of 50 beside a top of 200
    // gets a 0.25 bar, and all bars are 0 when every total is 0. Rows past the end of the colour
    // list fall back to the blue accent.
    auto *list = new QWidget(parent);
    list->setObjectName(QStringLiteral("globalSeriesList"));
    auto *grid = Layouts::grid(list, 12, 8);
    double top = 0;
    for (const GlobalBoard::Series &each : series)
        top = std::max(top, each.total);
    int row = 0;
    for (const GlobalBoard::Series &each : series) {
        auto *name = Labels::plain(GlobalBoardCharts::seriesName(each.key), list);
        name->setObjectName(QStringLiteral("seriesName"));
        grid->addWidget(name, row, 0);
        const DualColor color = row < colors.size() ? colors.at(row).color : DualColor::from(Palette::accentBlue);
        grid->addWidget(new ShareBar(top > 0 ? each.total / top : 0, color, 6, list), row, 1);
        // The tooltip shows how many daily points lie behind the total.
        auto *total = Labels::plain(formatCompactCount(integerClamped<qint64>(each.total)), list);
        total->setToolTip(QString::number(each.points.size()));
        grid->addWidget(total, row, 2, Qt::AlignRight);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return list;
}

// A card's body: the series stacked per UTC day, then their totals.
QWidget *seriesCard(const QString &title, const std::vector<GlobalBoard::Series> &series, QWidget *parent)
{
    auto *body = new QWidget(parent);
    auto *column = Layouts::column(body, 14);
    DailyBarChartModel model = GlobalBoardCharts::dailyModel(title, series);
    // Copied here because the model is moved into the chart below.
    const QList<ChartSeries> colors = model.series;
    // A card whose series have no valid days shows only the totals list.
    if (!model.stacks.isEmpty()) {
        auto *chart = new DailyBarChart(body);
        chart->setObjectName(QStringLiteral("globalDailyChart"));
        chart->setModel(std::move(model));
        // The chart is at least 180 pixels tall, and taller when its minimum size hint needs more.
        chart->setFixedHeight(std::max(chartHeight, chart->minimumSizeHint().height()));
        column->addWidget(chart);
    }
    column->addWidget(seriesList(series, colors, body));
    return body;
}

QWidget *wordCloud(const std::vector<GlobalBoard::Word> &words, QWidget *parent)
{
    auto *cloud = new QWidget(parent);
    cloud->setObjectName(QStringLiteral("globalWords"));
    auto *flow = new FlowLayout(12, 6, cloud);
    // Starting at 1 keeps the division below from dividing by zero when every count is 0 or there
    // are no words.
    qint64 top = 1;
    for (const GlobalBoard::Word &word : words)
        top = std::max(top, word.count);
    for (const GlobalBoard::Word &word : words) {
        auto *label = Labels::plain(word.word, cloud);
        QFont font = label->font();
        // The font size grows linearly from 11 pixels up to 24 for the top count; a word at half
        // the top count gets 11 + int(6.5) = 17 pixels.
        font.setPixelSize(11 + int(13.0 * std::clamp(double(word.count) / double(top), 0.0, 1.0)));
        label->setFont(font);
        label->setToolTip(QString::number(word.count));
        flow->addWidget(label);
    }
    return cloud;
}

} // namespace

GlobalBoardView::GlobalBoardView(const GlobalBoard &board, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("globalBoardView"));
    auto *column = Layouts::column(this);
    auto *scroll = new DashboardScroll(1120, this);
    const QString window = tr("Last %n days, UTC", nullptr, countShown(board.days));
    auto card = [&](const QString &title, QWidget *content) {
        auto *section = new DashboardCard(
            DashboardCard::Header{title, std::nullopt, window, SectionHeader::Style::Title, nullptr}, content);
        scroll->addSection(section);
        return section;
    };
    const QString commands = tr("Top Commands");
    const QString models = tr("Top Models");
    const QString agents = tr("Coding Agents");
    card(commands, seriesCard(commands, board.commands, scroll->column()));
    card(models, seriesCard(models, board.models, scroll->column()));
    card(agents, seriesCard(agents, board.agents, scroll->column()));
    DashboardCard *words = card(tr("What Developers Ask"), wordCloud(board.words, scroll->column()));
    // The cloud's height follows the width it wraps at; a card capped at its one-line size hint
    // would cut the other lines and leave their height blank under the page.
    QSizePolicy policy = words->sizePolicy();
    policy.setVerticalPolicy(QSizePolicy::Preferred);
    words->setSizePolicy(policy);
    column->addWidget(scroll);
}

#include "moc_GlobalBoardView.cpp"
