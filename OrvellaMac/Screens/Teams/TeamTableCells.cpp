/*
 * Provides small widgets for a team's member table: a shared "Hidden" label, a quota-window cell
 * and a pair of sharing icons. QuotaWindowCell picks one of three contents once, at construction,
 * from the shared flag and the window data, and records its choice in m_content. SharingIcons
 * draws two symbol pixmaps whose colour follows the sharing flags and repaints them on palette
 * changes. The hidden label's and the quota cell's tooltips pass through plainToolTip.
 */
#include "TeamTableCells.h"

#include "Stores/CodingAgent/RateLimitSnapshot.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/QuotaViews.h"
#include "UI/SymbolIcon.h"
#include "UI/VisualColors.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>

namespace {

// Tooltip text is shown as rich text when it looks like markup.
QString plainToolTip(const QString &text)
{
    // Escaping <, > and & keeps such text literal.
    return text.toHtmlEscaped();
}

} // namespace

QLabel *TeamTableCells::hiddenValue(QWidget *parent)
{
    // A free function has no tr(), so the text is translated under the HiddenValueText context
    // directly.
    QLabel *label = Labels::plain(QCoreApplication::translate("HiddenValueText", "Hidden"), parent,
                                  QStringLiteral("hiddenValue"));
    QFont italic = label->font();
    italic.setItalic(true);
    label->setFont(italic);
    label->setToolTip(
        plainToolTip(QCoreApplication::translate("HiddenValueText", "This member doesn't share it with the team")));
    return Labels::tinted(label, VisualColors::muted());
}

QuotaWindowCell::QuotaWindowCell(const std::optional<TeamQuotaWindow> &window, bool isShared, const QString &label,
                                 const QDateTime &now, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("quotaWindowCell"));
    auto *layout = Layouts::row(this, -1, QMargins(4, 0, 4, 0));
    // Not sharing wins over data: a hidden member shows Hidden even when a window is present.
    if (!isShared) {
        m_content = Content::hidden;
        layout->addWidget(TeamTableCells::hiddenValue(this));
    } else if (!window) {
        m_content = Content::noData;
        // A dash in the placeholder colour marks a shared window with no data.
        auto *dash = new QLabel(QStringLiteral("—"), this);
        dash->setObjectName(QStringLiteral("quotaNoData"));
        dash->setTextFormat(Qt::PlainText);
        dash->setForegroundRole(QPalette::PlaceholderText);
        dash->setToolTip(plainToolTip(tr("No quota data")));
        layout->addWidget(dash);
    } else {
        m_content = Content::gauge;
        QuotaGaugeModel model;
        model.label = label;
        model.percentLeft = double(window->percentLeft);
        // The reset text is added only when resetsAt is known and is measured from the given now,
        // which defaults to the current UTC time at construction.
        if (window->resetsAt)
            model.resetText = rateLimitResetText(*window->resetsAt, now);
        model.lowThreshold = 10;
        m_gauge = new QuotaGauge(model, QuotaGauge::Style::tableCell, this);
        m_gauge->setToolTip(plainToolTip(model.tableCellHelp()));
        layout->addWidget(m_gauge);
    }
    // The stretch keeps the content at the left of the cell.
    layout->addStretch(1);
}

SharingIcons::SharingIcons(bool sharesTokenCount, bool sharesQuota, QWidget *parent)
    : QWidget(parent)
    , m_sharesTokenCount(sharesTokenCount)
    , m_sharesQuota(sharesQuota)
{
    setObjectName(QStringLiteral("sharingIcons"));
    auto *layout = Layouts::row(this, 6, QMargins(4, 0, 4, 0));
    m_tokens = new QLabel(this);
    m_tokens->setObjectName(QStringLiteral("sharesTokens"));
    m_tokens->setToolTip(sharesTokenCount ? tr("Shares token usage") : tr("Doesn't share token usage"));
    m_quota = new QLabel(this);
    m_quota->setObjectName(QStringLiteral("sharesQuota"));
    m_quota->setToolTip(sharesQuota ? tr("Shares quota") : tr("Doesn't share quota"));
    layout->addWidget(m_tokens);
    layout->addWidget(m_quota);
    layout->addStretch(1);
    // One accessible name describes both icons, since the icons themselves carry only pixmaps and
    // tooltips.
    setAccessibleName(accessibleText(sharesTokenCount, sharesQuota));
    paintSymbols();
}

QString SharingIcons::accessibleText(bool sharesTokenCount, bool sharesQuota)
{
    // All four combinations of the two flags get their own sentence, down to "Shares nothing".
    if (sharesTokenCount && sharesQuota)
        return tr("Shares token usage and quota");
    if (sharesTokenCount)
        return tr("Shares token usage");
    if (sharesQuota)
        return tr("Shares quota");
    return tr("Shares nothing");
}

void SharingIcons::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The pixmaps bake in palette colours, so they are repainted when the palette changes.
    if (event->type() == QEvent::PaletteChange)
        paintSymbols();
}

void SharingIcons::paintSymbols()
{
    const QColor primary = palette().color(QPalette::WindowText);
    // Faded is the secondary colour at 35 percent opacity, resolved against this widget's palette;
    // both symbols are drawn at 12 at the screen's pixel ratio so they stay sharp.
    const QColor faded = VisualColors::secondary().withOpacity(0.35).resolved(palette());
    m_tokens->setPixmap(SymbolIcon::pixmap(QStringLiteral("bolt.fill"), 12, m_sharesTokenCount ? primary : faded,
                                           devicePixelRatioF()));
    m_quota->setPixmap(SymbolIcon::pixmap(QStringLiteral("gauge.with.dots.needle.33percent"), 12,
                                          m_sharesQuota ? primary : faded, devicePixelRatioF()));
}

#include "moc_TeamTableCells.cpp"
