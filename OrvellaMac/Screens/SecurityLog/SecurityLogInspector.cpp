/*
 * Shows one audit log entry as an inspector pane, or a placeholder when there is none. setEntry
 * records the id shown and whether the placeholder is up, so it can tell when the page must
 * change. It then hands PageSwap the current widget, the layout and a factory for the new page.
 * buildPane lays the entry out as a header and two to four sections.
 */
#include "SecurityLogInspector.h"

#include "SecurityLogTableModel.h"

#include "UI/WrappingText.h"
#include "UI/Badges.h"
#include "UI/BrandViews.h"
#include "UI/CodeBlock.h"
#include "UI/Formatters.h"
#include "UI/InspectorPane.h"
#include "UI/InspectorPlaceholder.h"
#include "UI/KeyValueGrid.h"
#include "UI/Labels.h"
#include "UI/Layouts.h"
#include "UI/PageSwap.h"
#include "UI/VisualColors.h"
#include "UI/SharedVocabulary.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace {

// Shown in place of an empty IP address, a missing location or a missing device.
const QString dash = QStringLiteral("\u2014");

} // namespace

SecurityLogInspector::SecurityLogInspector(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("securityLogInspector"));
    Layouts::column(this);
    InspectorWidth::apply(this);
    // m_current is still null here, so the guard in setEntry cannot skip, and the placeholder is
    // built.
    setEntry(std::nullopt);
}

void SecurityLogInspector::setEntry(const std::optional<AuditLogEntry> &entry)
{
    // The rebuild is skipped when a page exists and already shows this id, or when no entry is
    // asked for and the placeholder is up. An entry whose id matches the shown one is not rebuilt,
    // even if its other fields differ.
    const std::optional<qint64> id = entry ? std::optional(entry->id) : std::nullopt;
    if (m_current && id == m_shownId && (id || m_showsPlaceholder))
        return;
    m_shownId = id;
    m_showsPlaceholder = !entry;
    PageSwap::replace(m_current, layout(), [this, &entry]() -> QWidget * {
        if (entry)
            return buildPane(*entry);
        auto *placeholder = new InspectorPlaceholder(tr("No Event Selected"), QStringLiteral("lock.shield"),
                                                     tr("Select an event to see its details."), this);
        placeholder->setObjectName(QStringLiteral("noEventSelected"));
        return placeholder;
    });
}

QWidget *SecurityLogInspector::buildPane(const AuditLogEntry &entry)
{
    std::optional<QString> subtitle;
    // The subtitle is the creation time in the local zone, in the locale's short format. A
    // createdAt that does not parse leaves the header without a subtitle.
    if (const auto date = parseISO8601Date(entry.createdAt))
        subtitle = QLocale().toString(date->toLocalTime(), QLocale::ShortFormat);
    // The icon's symbol uses the tint at full strength, and its background uses the same tint at
    // 15% opacity.
    const DualColor tint = DualColor::fixed(SecurityLogTableModel::tintColor(entry.tint()));
    auto *icon = new SymbolTile(SymbolTileSpec{entry.symbolName(), 32, tint, tint.withOpacity(0.15), std::nullopt});
    auto *header = new InspectorHeader(entry.title(), subtitle, false, icon);
    auto *pane = new InspectorPane(header, nullptr, this);
    pane->setObjectName(QStringLiteral("eventInspector"));

    auto *event = new KeyValueGrid;
    event->addRow(tr("Action"), Labels::selectable(Labels::monospaced(new WrappingText(entry.action))), entry.action);
    const QString category = auditLogCategoryText(entry.actionType);
    event->addTextRow(tr("Type"), category, category);
    event->addRow(SharedVocabulary::status(),
                  new OutcomeBadge(!entry.isFailure(), OutcomeBadge::Style::capsule, tr("Succeeded"), SharedVocabulary::failed(),
                                   std::nullopt),
                  entry.statusText());
    const QString id = QString::number(entry.id);
    event->addRow(tr("Event ID"), Labels::selectable(Labels::monospaced(new WrappingText(id))), id);
    pane->addSection(new InspectorSection(tr("Event"), event));

    auto *origin = new KeyValueGrid;
    const QString ip = entry.ipAddress.isEmpty() ? dash : entry.ipAddress;
    origin->addRow(tr("IP Address"), Labels::selectable(Labels::monospaced(new WrappingText(ip))), ip);
    const QString location = entry.locationText().value_or(dash);
    origin->addTextRow(tr("Location"), location, location);
    const QString method = auditLogMethodText(entry.method);
    origin->addTextRow(tr("Method"), method, method);
    const QString device = entry.deviceText().value_or(dash);
    origin->addTextRow(tr("Device"), device, device);
    pane->addSection(new InspectorSection(tr("Origin"), origin));

    // The user agent and detail sections appear only when their value is present and not empty.
    if (entry.userAgent && !entry.userAgent->isEmpty()) {
        pane->addSection(new InspectorSection(tr("User Agent"),
                                              new CodeBlock(*entry.userAgent, CodeBlock::Language::plain, 120)));
    }
    if (entry.detail && !entry.detail->isEmpty()) {
        // The detail is shown pretty-printed when prettyPrintedDetail can format it, and otherwise
        // exactly as received.
        const QString shown = prettyPrintedDetail(*entry.detail).value_or(*entry.detail);
        auto *block = new CodeBlock(shown, CodeBlock::Language::plain, 240);
        block->setObjectName(QStringLiteral("eventDetail"));
        pane->addSection(new InspectorSection(SharedVocabulary::details(), block));
    }
    return pane;
}

#include "moc_SecurityLogInspector.cpp"
