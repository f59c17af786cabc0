#pragma once

#include "MenuBarKit.h"

#include "Stores/AgentBrand.h"
#include "Stores/CodingAgent/CodexUsage.h"
#include "Stores/CodingAgent/CodingAgentStats.h"

#include <QDateTime>
#include <QLocale>

#include <optional>

// One quota window of the tray: the percentage used as the service sent it (not clamped) and
// the reset time as sent, read when the row is drawn.
struct MenuBarQuotaWindow
{
    QString id;
    QString label;
    qint64 used = 0;
    std::optional<QString> resetsAt;

    friend bool operator==(const MenuBarQuotaWindow &, const MenuBarQuotaWindow &) = default;
};

// The rules of the tray's "Agent Quota" card.
namespace MenuBarQuota {

// "five-hour" and "seven-day", each only while its reset lies after `now`.
QList<MenuBarQuotaWindow> claudeWindows(const std::optional<CodingAgentStats::AnthropicBlockUsage> &usage,
                                        const QDateTime &now);
// Every Codex window in display order; a "rate_limit" window or one without a name is labelled
// by its length alone.
QList<MenuBarQuotaWindow> codexWindows(const std::optional<CodexBlockUsage> &usage);
std::optional<CodexCreditStatus> codexCredits(const std::optional<CodexBlockUsage> &usage);
// 100 minus the used percentage, within 0...100.
int percentLeft(qint64 used);
// Red from 90 used, green up to 50, amber between.
AdaptiveColor tint(qint64 used);
// "2d 3h", "4h 12m": the time to a reset still to come.
std::optional<QString> resetCountdown(const MenuBarQuotaWindow &window, const QDateTime &now);

} // namespace MenuBarQuota

// The "Agent Quota" section: a block per agent with something to show, each with a ring row per
// window, or a hint when neither has.
class MenuBarQuotaCard : public MenuBarSection
{
    Q_OBJECT

public:
    MenuBarQuotaCard(const std::optional<CodingAgentStats::AnthropicBlockUsage> &anthropic,
                     const std::optional<CodexBlockUsage> &codex, const QDateTime &now, QWidget *parent = nullptr);

private:
    static QMargins padding(bool showsBlock) { return showsBlock ? QMargins(12, 4, 12, 4) : QMargins(12, 10, 12, 10); }
    QWidget *block(AgentBrand brand, const std::optional<QString> &plan, const std::optional<CodexCreditStatus> &credits,
                   const QList<MenuBarQuotaWindow> &windows, const QDateTime &now);
};
