/*
 * Builds the two cards of the AI usage page on top of DashboardCard, each adding its body to the
 * layout the base card already made. The credits card derives AiCreditsFigures from the balance
 * once, in the initializer list, and every label, tint and bar below reads those same figures. Its
 * "Top Up Credits…" button only re-emits its click as topUpRequested, so the page decides what a
 * top-up does. The recent calls card shows a centred note for an empty list. Otherwise it fills a
 * six-column read-only model, then lays per-cell widgets over the model and status columns.
 */
#include "AiUsageCards.h"

#include "Core/DateTimeFormat.h"
#include "Screens/Billing/BillingTexts.h"
#include "UI/Badges.h"
#include "UI/Charts/SmallCharts.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/TableCellDelegate.h"
#include "UI/TableCells.h"
#include "UI/TableSupport.h"
#include "UI/VisualColors.h"
#include "UI/SharedVocabulary.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Maps the figures' tint to a palette colour. The return after the switch catches a value outside
// the four enumerators and falls back to indigo.
AdaptiveColor tintColor(AiCreditsFigures::Tint tint)
{
    switch (tint) {
    case AiCreditsFigures::Tint::Green: return Palette::success;
    case AiCreditsFigures::Tint::Red: return Palette::danger;
    case AiCreditsFigures::Tint::Amber: return Palette::warning;
    case AiCreditsFigures::Tint::Indigo: return Palette::accentIndigo;
    }
    return Palette::accentIndigo;
}

// The adaptive colour is resolved against the label's own palette, and only the WindowText role
// changes, so the label's other roles stay as they were.
void setTextColor(QLabel *label, const AdaptiveColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Palette::color(color, palette));
    label->setPalette(palette);
}

} // namespace

// The base card gets the title, no count and the cycle subtitle. m_figures is filled before the
// body runs, so every figure shown comes from one conversion of the balance.
AiCreditsCard::AiCreditsCard(const AiCreditBalance &balance, std::optional<QDateTime> nextReset, QWidget *parent)
    : DashboardCard(Header{tr("Credits"), std::nullopt, tr("This billing cycle")}, new QWidget, false, parent),
      m_figures(AiCreditsFigures::from(balance))
{
    setObjectName(QStringLiteral("aiCreditsCard"));
    // Fills the height its row gives it; the body's stretch keeps the footer at the bottom.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *body = new QWidget;
    auto *column = Layouts::column(body, 16);

    auto *headline = new QHBoxLayout;
    headline->setSpacing(10);
    m_available = Labels::plain(BillingTexts::formatCredits(m_figures.available), nullptr, QStringLiteral("creditsAvailable"));
    QFont big = m_available->font();
    big.setPointSizeF(36);
    big.setWeight(QFont::DemiBold);
    m_available->setFont(big);
    // The headline number takes the colour of headlineTint, while the bar below uses barTint, so
    // the two can differ.
    setTextColor(m_available, tintColor(m_figures.headlineTint));
    headline->addWidget(m_available, 0, Qt::AlignBottom);
    auto *caption = Labels::plain(tr("credits available"));
    caption->setForegroundRole(QPalette::PlaceholderText);
    headline->addWidget(caption, 0, Qt::AlignBottom);
    headline->addStretch(1);
    column->addLayout(headline);

    auto *monthly = new QHBoxLayout;
    monthly->addWidget(Labels::plain(tr("Monthly Credits")));
    monthly->addStretch(1);
    // Shows usedShown against the quota, in that order. With usedShown 120 and quota 500, the
    // arguments read "120 of 500 used", as written by formatCredits.
    m_used = Labels::plain(tr("%1 of %2 used").arg(BillingTexts::formatCredits(m_figures.usedShown), BillingTexts::formatCredits(m_figures.quota)), nullptr, QStringLiteral("creditsUsed"));
    m_used->setForegroundRole(QPalette::PlaceholderText);
    monthly->addWidget(m_used);
    column->addLayout(monthly);
    // The bar's fill comes from barFraction and its colour from barTint; 8 is passed as the bar's
    // third argument.
    column->addWidget(new ShareBar(m_figures.barFraction, DualColor::from(tintColor(m_figures.barTint)), 8));

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    column->addWidget(divider);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(7);
    grid->addWidget(Labels::plain(tr("Bonus Credits")), 0, 0);
    grid->addWidget(Labels::plain(BillingTexts::formatCredits(m_figures.bonusShown), nullptr, QStringLiteral("creditsBonus")), 0, 1, Qt::AlignRight);
    // Without a reset date the grid keeps only the bonus row.
    if (nextReset) {
        grid->addWidget(Labels::plain(tr("Next Reset")), 1, 0);
        grid->addWidget(Labels::plain(DateTimeFormat::format(*nextReset, DateTimeFormat::Kind::mediumDate), nullptr, QStringLiteral("creditsNextReset")),
                        1, 1, Qt::AlignRight);
    }
    column->addLayout(grid);
    // This stretch sits between the grid and the footer, so extra height from the expanding size
    // policy goes here and the footer stays at the bottom.
    column->addStretch(1);

    auto *footer = new QHBoxLayout;
    footer->setSpacing(12);
    auto *note = Labels::plain(tr("Bonus credits never expire and are used after the monthly quota."));
    note->setWordWrap(true);
    setTextColor(note, Palette::mutedText);
    footer->addWidget(note, 1);
    m_topUp = new QPushButton(tr("Top Up Credits…"));
    m_topUp->setObjectName(QStringLiteral("topUpCreditsButton"));
    m_topUp->setToolTip(tr("Opens Stripe Checkout in your browser"));
    // Signal to signal: the card opens nothing itself.
    connect(m_topUp, &QPushButton::clicked, this, &AiCreditsCard::topUpRequested);
    footer->addWidget(m_topUp);
    column->addLayout(footer);

    // Built after the card's header; the body grows so that the footer sits at the bottom.
    static_cast<QBoxLayout *>(layout())->addWidget(body, 1);
}

// Only toggles the button; the page calls it while a checkout is under way.
void AiCreditsCard::setTopUpEnabled(bool enabled)
{
    m_topUp->setEnabled(enabled);
}

// The header count is empty for no calls and the list's size otherwise, so three calls show 3. The
// subtitle is the period's title in the given locale.
RecentAiCallsCard::RecentAiCallsCard(std::vector<AiCallRow> calls, const ReportPeriod &period, const QLocale &locale,
                                     QWidget *parent)
    : DashboardCard(Header{tr("Recent AI Calls"), calls.empty() ? std::nullopt : std::optional(qint64(calls.size())),
                           period.title(locale)},
                    new QWidget, false, parent)
{
    setObjectName(QStringLiteral("recentAiCallsCard"));
    // Early return for no calls, so m_table stays null, as table() documents.
    if (calls.empty()) {
        auto *none = Labels::plain(tr("No AI calls this month."), nullptr, QStringLiteral("noAiCalls"));
        none->setAlignment(Qt::AlignCenter);
        none->setMinimumHeight(60);
        none->setForegroundRole(QPalette::PlaceholderText);
        layout()->addWidget(none);
        return;
    }
    // The model is parented to the card, so the card frees it; the rows follow the order of calls.
    auto *model = new QStandardItemModel(int(calls.size()), 6, this);
    model->setHorizontalHeaderLabels({tr("Time"), tr("Type"), tr("Model"), tr("Status"), tr("Credits"), tr("Duration")});
    for (int row = 0; row < int(calls.size()); ++row) {
        const AiCallRow &call = calls[size_t(row)];
        auto *time = new QStandardItem;
        // The time cell has no text, only a TimestampCell under TableCellRole for the
        // TableCellDelegate set below to draw.
        time->setData(QVariant::fromValue(TableCellValue(TimestampCell{call.date})), TableCells::TableCellRole);
        model->setItem(row, 0, time);
        model->setItem(row, 1, new QStandardItem(call.typeLabel));
        // The model and status cells are the kit's views (set below) over items without text,
        // which keep what they show for accessibility.
        for (const auto &[column, text] : {std::pair(2, call.model),
                                           std::pair(3, call.isSuccess ? tr("Success") : SharedVocabulary::failed())}) {
            auto *item = new QStandardItem;
            item->setData(text, Qt::AccessibleTextRole);
            model->setItem(row, column, item);
        }
        // Credits and duration use the locale passed in and are right-aligned, like numbers.
        auto *credits = new QStandardItem(formatAiCallCredits(call.credits, locale));
        credits->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model->setItem(row, 4, credits);
        auto *duration = new QStandardItem(formatAiCallDuration(call.durationMs, locale));
        duration->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model->setItem(row, 5, duration);
    }
    // Clears the editable flag on the items this search returns; NoEditTriggers below also blocks
    // edits.
    for (QStandardItem *item : model->findItems(QString(), Qt::MatchContains | Qt::MatchRecursive))
        item->setEditable(false);
    m_table = new QTableView;
    m_table->setObjectName(QStringLiteral("recentAiCallsTable"));
    m_table->setModel(model);
    m_table->setItemDelegate(new TableCellDelegate(m_table));
    // No selection and no edit triggers: the table only displays.
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(26);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The model column takes the width the others leave.
    new ColumnWidths(m_table->horizontalHeader(), {{100, 130}, {100, 130}, {130, 160}, {70, 90}, {56, 70}, {64, 80}}, 2);
    // The height fits every row exactly: 26 per row, matching the default section size above, plus
    // 32. Five calls give 26 × 5 + 32 = 162. With both scroll bars off, no row is hidden.
    m_table->setFixedHeight(26 * int(calls.size()) + 32);
    // At most a page of calls, never scrolled: a widget per cell costs little here.
    for (int row = 0; row < int(calls.size()); ++row) {
        const AiCallRow &call = calls[size_t(row)];
        // Drawn over the model column's text-less item, which keeps the model name for
        // accessibility.
        auto *modelLabel = new AiModelLabel(call.model, 13, false);
        modelLabel->setContentsMargins(6, 0, 6, 0);
        m_table->setIndexWidget(model->index(row, 2), modelLabel);
        // The failure detail is service text; the badge shows it as written.
        const std::optional<QString> detail = call.isSuccess ? std::nullopt : std::optional(call.failureDetail());
        // The badge's texts are the same "Success" and failed words the status item holds, so what
        // is drawn and what is announced agree.
        auto *outcome = new OutcomeBadge(call.isSuccess, OutcomeBadge::Style::label, tr("Success"), SharedVocabulary::failed(), detail);
        outcome->setContentsMargins(6, 0, 6, 0);
        m_table->setIndexWidget(model->index(row, 3), outcome);
    }
    // Added after the header the base card already placed.
    layout()->addWidget(m_table);
}

#include "moc_AiUsageCards.cpp"
