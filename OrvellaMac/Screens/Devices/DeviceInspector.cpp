#include "DeviceInspector.h"

#include "UI/CopyButton.h"
#include "UI/Formatters.h"
#include "UI/InspectorPane.h"
#include "UI/KeyValueGrid.h"
#include "UI/TableCells.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>

namespace {

QString dateText(const QDateTime &date)
{
    return QLocale().toString(date.toLocalTime(), QLocale::ShortFormat);
}

} // namespace

DeviceInspector::DeviceInspector(const DeviceListItem &row, bool isDeleting, std::function<void()> deleteDevice,
                                 QWidget *parent)
    : QWidget(parent), m_row(row)
{
    setObjectName(QStringLiteral("deviceInspector"));
    auto *header = new InspectorHeader(row.displayName(),
                                       row.alias.isEmpty() ? std::nullopt : std::optional(row.hostname), true);

    auto *grid = new KeyValueGrid;
    grid->addTextRow(tr("Hostname"), row.hostname, row.hostname);
    if (!row.alias.isEmpty())
        grid->addTextRow(tr("Alias"), row.alias, row.alias);
    grid->addTextRow(tr("Status"), row.isActive ? tr("Active") : tr("Inactive"));
    grid->addTextRow(tr("Last Used"), dateText(row.lastUsed));
    if (!row.lastIP.isEmpty())
        grid->addTextRow(tr("IP Address"), row.lastIP, row.lastIP);
    if (!row.country.isEmpty())
        grid->addTextRow(tr("Country"), countryFlagEmoji(row.country) + QLatin1Char(' ') + row.country.toUpper(),
                         row.country.toUpper());
    if (!row.cliVersion.isEmpty())
        grid->addTextRow(tr("CLI Version"), row.cliVersion, row.cliVersion);
    if (!row.tags.isEmpty())
        grid->addTextRow(tr("Tags"), row.tagsText(), row.tagsText());
    grid->addTextRow(tr("Added"), dateText(row.createdAt));

    auto *footer = new QWidget;
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    footerLayout->setSpacing(8);
    m_copyHostname = new QPushButton(tr("Copy Hostname"));
    m_copyHostname->setObjectName(QStringLiteral("copyHostnameButton"));
    m_delete = new QPushButton(tr("Delete Device…"));
    m_delete->setObjectName(QStringLiteral("deleteDeviceButton"));
    m_delete->setEnabled(!isDeleting);
    footerLayout->addWidget(m_copyHostname);
    footerLayout->addStretch(1);
    footerLayout->addWidget(m_delete);

    auto *pane = new InspectorPane(header, footer);
    pane->addSection(new InspectorSection(tr("Details"), grid));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pane);

    const QString hostname = row.hostname;
    connect(m_copyHostname, &QPushButton::clicked, this, [hostname] { copyStringToPasteboard(hostname); });
    connect(m_delete, &QPushButton::clicked, this, [deleteDevice = std::move(deleteDevice)] {
        if (deleteDevice)
            deleteDevice();
    });
}
