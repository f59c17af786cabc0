/*
 * Builds a device's inspector pane with a header, a Details grid and an optional Tags section. The
 * header holds an icon, the display name, a hostname subtitle when an alias is set, and the
 * activity line. Most grid rows offer their value for copying. The footer holds Copy Hostname and
 * Delete Device, and a Delete click is forwarded as deleteRequested. m_detailLabels records each
 * grid row's label in the order the rows were added.
 */
#include "DeviceInspector.h"

#include "DeviceActivityLine.h"
#include "DeviceTagsCell.h"

#include "Core/Formatters.h"
#include "UI/Labels.h"
#include "UI/WrappingText.h"
#include "UI/BrandViews.h"
#include "UI/CopyButton.h"
#include "UI/Formatters.h"
#include "UI/InspectorPane.h"
#include "UI/KeyValueGrid.h"
#include "UI/Layouts.h"
#include "UI/StyledCellDelegate.h"
#include "UI/SharedVocabulary.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QString DeviceInspector::lastUseText(const QDateTime &date)
{
    // A locale-dependent format with year, abbreviated month, day, and hour and minutes; addedText
    // drops the time.
    return formatDateSkeleton(date, "yMMMdjmm");
}

QString DeviceInspector::addedText(const QDateTime &date)
{
    return formatDateSkeleton(date, "yMMMd");
}

DeviceInspector::DeviceInspector(const DeviceListItem &row, bool isDeleting, QWidget *parent, const QDateTime &now)
    : QWidget(parent), m_row(row)
{
    setObjectName(QStringLiteral("deviceInspector"));
    const DualColor accent = VisualColors::accent();
    auto *icon = new SymbolTile(SymbolTileSpec{QStringLiteral("desktopcomputer"), 36, accent, accent.withOpacity(0.15),
                                               std::nullopt});
    icon->setFixedSize(36, 36);
    m_activity = new DeviceActivityLine(row, now);
    // With no alias the header has no subtitle; with one, the hostname is the subtitle.
    m_header = new InspectorHeader(row.displayName(), row.alias.isEmpty() ? std::nullopt : std::optional(row.hostname),
                                   true, icon, m_activity);

    auto *grid = new KeyValueGrid;
    // Every grid row goes through here, so m_detailLabels always matches the grid's rows. The
    // third argument is the text offered for copying, or nullopt for none.
    auto add = [this, grid](const QString &label, QWidget *value, const std::optional<QString> &copy) {
        grid->addRow(label, value, copy);
        m_detailLabels.append(label);
    };
    // Hostname always shows. Alias, Last IP, Country and CLI Version show only when non-empty.
    add(tr("Hostname"), Labels::monospaced(new WrappingText(row.hostname)), row.hostname);
    if (!row.alias.isEmpty())
        add(tr("Alias"), new WrappingText(row.alias), row.alias);
    QLabel *lastUse = new WrappingText(lastUseText(row.lastUsed));
    lastUse->setObjectName(QStringLiteral("lastUseValue"));
    // The last-use date stays on one line. Its tooltip gives the same moment relative to `now`.
    lastUse->setWordWrap(false);
    lastUse->setToolTip(StyledCell::plainToolTip(formatRelativeDate(row.lastUsed, now)));
    add(tr("Last Use"), lastUse, std::nullopt);
    if (!row.lastIP.isEmpty())
        add(tr("Last IP"), Labels::monospaced(new WrappingText(row.lastIP)), row.lastIP);
    if (!row.country.isEmpty())
        add(tr("Country"), new WrappingText(countryFlagEmoji(row.country) + QStringLiteral(" ") + row.country.toUpper()),
            row.country);
    if (!row.cliVersion.isEmpty())
        add(tr("CLI Version"), new WrappingText(row.cliVersion), row.cliVersion);
    QLabel *added = new WrappingText(addedText(row.createdAt));
    added->setObjectName(QStringLiteral("addedValue"));
    add(tr("Added"), added, std::nullopt);

    auto *footer = new QWidget;
    auto *footerLayout = Layouts::row(footer, 8);
    // The hostname is copied into the button's callback, which then does not depend on the
    // inspector's row.
    const QString hostname = row.hostname;
    m_copyHostname = new CopyButton(tr("Copy Hostname"), [hostname] { copyStringToPasteboard(hostname); });
    m_copyHostname->setObjectName(QStringLiteral("copyHostnameButton"));
    m_copyHostname->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_delete = new QPushButton(tr("Delete Device…"));
    m_delete->setObjectName(QStringLiteral("deleteDeviceButton"));
    m_delete->setProperty("role", QStringLiteral("destructive"));
    // While the device is being deleted the button stays disabled, so a second delete cannot be
    // asked for.
    m_delete->setEnabled(!isDeleting);
    footerLayout->addWidget(m_copyHostname);
    footerLayout->addStretch(1);
    footerLayout->addWidget(m_delete);

    // The header and footer frame the pane, and the sections stack between them in the order
    // added.
    auto *pane = new InspectorPane(m_header, footer);
    pane->addSection(new InspectorSection(SharedVocabulary::details(), grid));
    if (!row.tags.isEmpty())
        pane->addSection(new InspectorSection(tr("Tags"), new DeviceTagsView(row.tags, accent)));
    auto *layout = Layouts::row(this);
    layout->addWidget(pane);

    connect(m_delete, &QPushButton::clicked, this, &DeviceInspector::deleteRequested);
}

#include "moc_DeviceInspector.cpp"
