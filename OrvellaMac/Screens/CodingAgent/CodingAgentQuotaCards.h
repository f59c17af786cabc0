#pragma once

#include "Stores/CodingAgent/RateLimitSnapshot.h"
#include "UI/CardSurface.h"
#include "UI/VisualColors.h"

#include "Stores/AgentBrand.h"

#include <QDateTime>
#include <QLocale>
#include <QWidget>

#include <optional>

class CapsuleBadge;

// The colour of a percentage left: red up to 10, amber from 11 to 49, green from 50.
DualColor quotaLevelColor(int percentLeft);
// "Updated 9:24 AM" for a time of `now`'s day, "Updated Dec 12, 9:24 AM" for any other day.
std::optional<QString> quotaUpdatedText(const std::optional<QDateTime> &time, const QDateTime &now,
                                        const QLocale &locale = QLocale());
// The agents' names as every quota view writes them.
QString quotaAgentName(AgentBrand brand);
// The plan badge's title: each word capitalised ("pro" reads "Pro").
QString quotaPlanTitle(const QString &plan);
// The plan badge (brand-tinted, "Plan" as help) and the credit badge of an agent's header.
CapsuleBadge *makeQuotaPlanBadge(AgentBrand brand, const QString &plan, QWidget *parent);
CapsuleBadge *makeQuotaCreditBadge(const CodexCreditStatus &status, DualColor tint,
                                   std::optional<QString> systemImage, QWidget *parent);

// One quota window as a labelled bar: the label, the reset text, "<n>% left" and a bar filled
// to the percentage, all in the window's level colour.
class CodingAgentQuotaBar : public QWidget
{
    Q_OBJECT

public:
    explicit CodingAgentQuotaBar(RateLimitSnapshot::Window window, QWidget *parent = nullptr);

    const RateLimitSnapshot::Window &window() const { return m_window; }
    // "63 percent left, Resets …" or "63 percent left".
    QString accessibilityValue() const;

private:
    RateLimitSnapshot::Window m_window;
};

// The dashboard's quota cards: one card per agent that has something to show (Claude Code
// first, Codex second), each with its header and a bar per window. Holds no state.
class CodingAgentQuotaCards : public QWidget
{
    Q_OBJECT

public:
    CodingAgentQuotaCards(const RateLimitSnapshot &snapshot, const QDateTime &now, QWidget *parent = nullptr);

    // Claude Code when it has windows; Codex when it has windows or a credit status.
    static bool showsClaude(const RateLimitSnapshot &snapshot) { return !snapshot.claudeWindows.isEmpty(); }
    static bool showsCodex(const RateLimitSnapshot &snapshot)
    {
        return !snapshot.codexWindows.isEmpty() || snapshot.codexCredits.has_value();
    }

private:
    CardSurface *providerCard(AgentBrand brand, const QList<RateLimitSnapshot::Window> &windows,
                              const std::optional<QString> &plan, const std::optional<CodexCreditStatus> &credits,
                              const std::optional<QDateTime> &updatedAt, const QDateTime &now);
};
