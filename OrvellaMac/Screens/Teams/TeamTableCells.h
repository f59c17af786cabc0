#pragma once

#include "Stores/Teams/TeamModels.h"

#include <QLabel>
#include <QWidget>

#include <optional>

class QuotaGauge;

namespace TeamTableCells {

// "Hidden" in italics in the muted colour, why as its tooltip: a kit label shown in place of a
// value a member keeps to themselves.
QLabel *hiddenValue(QWidget *parent = nullptr);

} // namespace TeamTableCells

// A member's quota window: hidden when not shared, "—" without data, else a gauge that turns
// red at 10 percent left.
class QuotaWindowCell : public QWidget
{
    Q_OBJECT

public:
    enum class Content { hidden, noData, gauge };

    QuotaWindowCell(const std::optional<TeamQuotaWindow> &window, bool isShared, const QString &label,
                    const QDateTime &now = QDateTime::currentDateTimeUtc(), QWidget *parent = nullptr);

    Content content() const { return m_content; }
    QuotaGauge *gauge() const { return m_gauge; }

private:
    Content m_content;
    QuotaGauge *m_gauge = nullptr;
};

// What a member shares: a bolt for token usage and a gauge for the quota, faded when not shared.
class SharingIcons : public QWidget
{
    Q_OBJECT

public:
    SharingIcons(bool sharesTokenCount, bool sharesQuota, QWidget *parent = nullptr);

    static QString accessibleText(bool sharesTokenCount, bool sharesQuota);

protected:
    void changeEvent(QEvent *event) override;

private:
    void paintSymbols();

    bool m_sharesTokenCount;
    bool m_sharesQuota;
    QLabel *m_tokens;
    QLabel *m_quota;
};
