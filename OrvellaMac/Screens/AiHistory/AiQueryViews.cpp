/*
 * Helper views for the AI query history: a credits badge, a titled conversation section, the
 * context grid and the empty-state view. aiQueryContextRows turns a history item into labelled
 * rows and skips optional fields that are absent or empty. AiQueryContextGrid lays those rows into
 * a key-value grid and applies a monospaced font, an escaped tooltip or a model tile according to
 * each row's fields. The empty view adds buttons that open Preferences and copy the command.
 */
#include "AiQueryViews.h"

#include "UI/WrappingText.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/CopyButton.h"
#include "UI/Formatters.h"
#include "UI/KeyValueGrid.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/Palette.h"
#include "UI/SharedVocabulary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool isPresent(const std::optional<QString> &text)
{
    // Absent strings and empty strings are treated alike.
    return text && !text->isEmpty();
}

} // namespace

CapsuleBadge *aiQueryCreditsBadge(double credits, const QString &creditsText)
{
    // Zero or negative credits give no badge, so callers must handle nullptr, as buildPane does.
    if (credits <= 0)
        return nullptr;
    // creditsText has to contain %1, which receives the formatted amount.
    auto *badge = new CapsuleBadge(creditsText.arg(formatAiQueryCredits(credits)), DualColor::from(Palette::accentIndigo));
    badge->setObjectName(QStringLiteral("creditsBadge"));
    return badge;
}

AiQueryConversationSection::AiQueryConversationSection(const QString &title, const QString &content,
                                                       const QString &emptyMessage, CodeBlock::Language language,
                                                       std::optional<int> maxHeight, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = Layouts::column(this, 8);
    auto *heading = new QLabel(title);
    heading->setTextFormat(Qt::PlainText);
    QFont font = heading->font();
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    QPalette muted = heading->palette();
    muted.setColor(QPalette::WindowText, Palette::color(Palette::mutedText, palette()));
    heading->setPalette(muted);
    layout->addWidget(heading);
    // With content, only the code block is added after the heading; the empty message appears only
    // for empty content.
    if (!content.isEmpty()) {
        layout->addWidget(new CodeBlock(content, language, maxHeight));
        return;
    }
    QLabel *empty = Labels::selectable(
        Labels::secondary(Labels::wrapping(Labels::plain(emptyMessage, nullptr, QStringLiteral("conversationEmptyMessage")))));
    layout->addWidget(empty);
}

std::vector<AiQueryContextRow> aiQueryContextRows(const AiQueryHistoryItem &item)
{
    std::vector<AiQueryContextRow> rows;
    if (const auto pwd = item.pwd(); isPresent(pwd)) {
        // The value shows the path with the home directory abbreviated, or the full path when
        // abbreviation gives nothing; the two remaining text fields keep the full path.
        const QString shown = abbreviateHomeDirectory(pwd).value_or(*pwd);
        rows.push_back({QObject::tr("Directory"), shown, *pwd, *pwd, true});
    }
    if (const auto hostname = item.hostname(); isPresent(hostname))
        rows.push_back({QObject::tr("Hostname"), *hostname, *hostname, {}, true});
    if (const auto ip = item.ipAddress(); isPresent(ip))
        rows.push_back({QObject::tr("IP Address"), *ip, *ip, {}, true});
    if (const auto shell = item.shell(); isPresent(shell))
        rows.push_back({QObject::tr("Shell"), *shell, *shell, {}, true});
    if (const auto os = item.osName(); isPresent(os))
        rows.push_back({QObject::tr("System"), *os, *os});
    if (const auto location = aiQueryLocation(item)) {
        // The flag prefixes only the shown value; the third field keeps the bare location.
        const auto flag = countryFlagForName(item.country());
        const QString shown = flag ? *flag + QLatin1Char(' ') + *location : *location;
        rows.push_back({QObject::tr("Location"), shown, *location});
    }
    const auto call = item.aiCall();
    // Model, duration and call ID rows are always added. The model row's last flag makes the grid
    // place the model tile before the name.
    rows.push_back({QObject::tr("Model"), call.aiModelName(), call.aiModelName(), {}, false, true});
    const QString duration = formatAiQueryDuration(call.duration());
    rows.push_back({SharedVocabulary::duration(), duration, duration});
    // Credits appear only when positive, matching aiQueryCreditsBadge.
    if (call.credits() > 0) {
        const QString credits = formatAiQueryCredits(call.credits());
        rows.push_back({QObject::tr("Credits"), credits, credits});
    }
    rows.push_back({QObject::tr("Call ID"), call.callId(), call.callId(), {}, true});
    return rows;
}

AiQueryContextGrid::AiQueryContextGrid(const AiQueryHistoryItem &item, QWidget *parent) : QWidget(parent)
{
    auto *grid = new KeyValueGrid;
    grid->setObjectName(QStringLiteral("aiQueryContextGrid"));
    for (const AiQueryContextRow &row : aiQueryContextRows(item)) {
        auto *text = new WrappingText(row.value);
        if (row.monospaced)
            Labels::monospaced(text);
        // The tooltip text is HTML-escaped and wrapped in a pre-wrap paragraph, so it shows
        // exactly as written.
        if (!row.toolTip.isEmpty())
            text->setToolTip(QStringLiteral("<p style='white-space:pre-wrap'>") + row.toolTip.toHtmlEscaped() + QStringLiteral("</p>"));
        QWidget *value = text;
        if (row.isModel) {
            // The provider's mark before the model's name.
            auto *model = new QWidget;
            auto *line = Layouts::row(model, 6);
            line->addWidget(AiModelTile::create(row.value, 13));
            line->addWidget(value, 1);
            value = model;
        }
        // Each row is added with its own copy text beside the label and value widget.
        grid->addRow(row.label, value, row.copyText);
    }
    auto *layout = Layouts::column(this);
    layout->addWidget(grid);
}

AiQueryHistoryEmptyView::AiQueryHistoryEmptyView(QWidget *parent)
    : ContentUnavailableView(tr("No AI Queries Yet"), QStringLiteral("sparkles.rectangle.stack"),
                             tr("Run `orvella q \"…\"` on any machine signed in with this account to see entries here.")
                                 + QLatin1Char('\n')
                                 + tr("Already asked some? Check that AI query history is turned on in Preferences."),
                             parent)
{
    setObjectName(QStringLiteral("aiQueryHistoryEmptyView"));
    auto *preferences = new QPushButton(tr("Open Preferences…"));
    preferences->setObjectName(QStringLiteral("openPreferencesButton"));
    connect(preferences, &QPushButton::clicked, this, &AiQueryHistoryEmptyView::openPreferencesRequested);
    addAction(preferences);
    // This button copies the fixed command string; the two buttons are added in this order.
    auto *copy = new CopyButton(SharedVocabulary::copyCommand(), [] { copyStringToPasteboard(QString::fromUtf8(command)); });
    copy->setObjectName(QStringLiteral("copyCommandButton"));
    addAction(copy);
}

#include "moc_AiQueryViews.cpp"
