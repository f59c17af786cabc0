#include "GlobalBoardView.h"

#include "Screens/Profiles/FlowLayout.h"

#include "UI/AgentBrand.h"
#include "UI/Charts/SmallCharts.h"
#include "UI/DashboardCard.h"
#include "UI/DashboardScroll.h"
#include "UI/Formatters.h"
#include "UI/Palette.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString seriesName(const QString &key)
{
    if (const std::optional<AgentBrand> brand = AgentBrands::fromClientType(key))
        return AgentBrands::displayName(*brand);
    return key;
}

QWidget *seriesList(const std::vector<GlobalBoard::Series> &series, QWidget *parent)
{
    auto *list = new QWidget(parent);
    auto *grid = new QGridLayout(list);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    double top = 0;
    for (const GlobalBoard::Series &each : series)
        top = std::max(top, each.total);
    int row = 0;
    for (const GlobalBoard::Series &each : series) {
        auto *name = plainLabel(seriesName(each.key), list);
        name->setObjectName(QStringLiteral("seriesName"));
        grid->addWidget(name, row, 0);
        grid->addWidget(new ShareBar(top > 0 ? each.total / top : 0, DualColor::from(Palette::accentBlue), 6, list), row, 1);
        auto *total = plainLabel(formatCompactCount(qint64(each.total)), list);
        total->setToolTip(QString::number(each.points.size()));
        grid->addWidget(total, row, 2, Qt::AlignRight);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return list;
}

QWidget *wordCloud(const std::vector<GlobalBoard::Word> &words, QWidget *parent)
{
    auto *cloud = new QWidget(parent);
    cloud->setObjectName(QStringLiteral("globalWords"));
    auto *flow = new FlowLayout(12, 6, cloud);
    qint64 top = 1;
    for (const GlobalBoard::Word &word : words)
        top = std::max(top, word.count);
    for (const GlobalBoard::Word &word : words) {
        auto *label = plainLabel(word.word, cloud);
        QFont font = label->font();
        font.setPixelSize(11 + int(13.0 * double(word.count) / double(top)));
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
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new DashboardScroll(1120, this);
    const QString window = tr("Last %1 days, UTC").arg(board.days);
    auto card = [&](const QString &title, QWidget *content) {
        scroll->addSection(new DashboardCard(
            DashboardCard::Header{title, std::nullopt, window, SectionHeader::Style::Title, nullptr}, content));
    };
    card(tr("Top Commands"), seriesList(board.commands, scroll->column()));
    card(tr("Top Models"), seriesList(board.models, scroll->column()));
    card(tr("Coding Agents"), seriesList(board.agents, scroll->column()));
    card(tr("What Developers Ask"), wordCloud(board.words, scroll->column()));
    column->addWidget(scroll);
}
