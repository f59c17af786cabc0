#include "CommandDetailGrids.h"

#include "Core/JsonNumber.h"

#include "UI/Badges.h"
#include "UI/Formatters.h"
#include "UI/KeyValueGrid.h"
#include "UI/Labels.h"
#include "UI/TableCells.h"
#include "UI/VisualColors.h"

#include <QHBoxLayout>
#include <QTimeZone>
#include <QVBoxLayout>

namespace CommandDetailGrids {

namespace {

QDateTime fromMilliseconds(double milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(integerClamped<qint64>(milliseconds), Qt::UTC).toLocalTime();
}

QString shortDateTime(const QDateTime &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

QString longDateTime(const QDateTime &date, const QLocale &locale)
{
    const bool twelveHour = locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
    return locale.toString(date, QStringLiteral("MMM d, yyyy, ")
                                     + (twelveHour ? QStringLiteral("h:mm:ss AP") : QStringLiteral("HH:mm:ss")));
}

QString osText(const QString &os, const QString &osVersion)
{
    return trimmedSpacesAndTabs(os + QLatin1Char(' ') + osVersion);
}

KeyValueGrid *execution(const CommandDetail &command, QWidget *parent)
{
    auto *grid = new KeyValueGrid(parent);
    grid->setObjectName(QStringLiteral("executionGrid"));
    const QDateTime started = fromMilliseconds(command.time());
    const QDateTime ended = fromMilliseconds(command.endTime());
    grid->addRow(QObject::tr("Started"), Labels::selectable(Labels::plain(longDateTime(started))),
                 shortDateTime(started));
    grid->addRow(QObject::tr("Ended"), Labels::selectable(Labels::plain(longDateTime(ended))), shortDateTime(ended));
    const QString duration = formatCommandDuration(CommandDetailValues::runTimeSeconds(command));
    grid->addTextRow(QObject::tr("Duration"), duration, duration);
    const QString shell = shellDisplayName(command.shell());
    grid->addTextRow(QObject::tr("Shell"), shell, shell);
    if (!command.terminal().isEmpty()) {
        const QString terminal = terminalDisplayName(command.terminal());
        grid->addTextRow(QObject::tr("Terminal"), terminal, terminal);
    }
    if (!command.multiplexer().isEmpty())
        grid->addTextRow(QObject::tr("Multiplexer"), command.multiplexer(), command.multiplexer());
    const QString engine = CommandDetailValues::cliEngineLabel(command);
    grid->addTextRow(QObject::tr("CLI Engine"), engine, engine);
    grid->addRow(QObject::tr("From Daemon"), new YesNoText(command.fromDaemon()));
    grid->addRow(QObject::tr("Encrypted"), new YesNoText(command.isEncrypted()));
    return grid;
}

KeyValueGrid *machine(const CommandDetail &command, QWidget *parent)
{
    auto *grid = new KeyValueGrid(parent);
    grid->setObjectName(QStringLiteral("machineGrid"));
    const auto host = command.host();
    auto *hostValue = new QWidget;
    auto *hostStack = new QVBoxLayout(hostValue);
    hostStack->setContentsMargins(0, 0, 0, 0);
    hostStack->setSpacing(2);
    hostStack->addWidget(Labels::selectable(Labels::plain(CommandDetailValues::hostDisplayName(command))));
    if (!host.alias().isEmpty() && host.alias() != host.hostname()) {
        QLabel *hostname = Labels::monospaced(Labels::selectable(Labels::plain(host.hostname())));
        QFont font = hostname->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        hostname->setFont(font);
        hostname->setForegroundRole(QPalette::PlaceholderText);
        hostname->setObjectName(QStringLiteral("hostnameLine"));
        hostStack->addWidget(hostname);
    }
    grid->addRow(QObject::tr("Host"), hostValue, host.hostname());
    grid->addRow(QObject::tr("User"), Labels::monospaced(Labels::selectable(Labels::plain(command.username()))),
                 command.username());
    const QString os = osText(command.os(), command.osVersion());
    grid->addTextRow(QObject::tr("OS"), os, os);
    if (!command.cliVersion().isEmpty())
        grid->addRow(QObject::tr("CLI Version"),
                     Labels::monospaced(Labels::selectable(Labels::plain(command.cliVersion()))), command.cliVersion());
    if (command.bundleId() > 0) {
        const QString bundle = QString::asprintf("%.0f", command.bundleId());
        grid->addRow(QObject::tr("Bundle ID"), Labels::monospaced(Labels::selectable(Labels::plain(bundle))), bundle);
    }
    return grid;
}

KeyValueGrid *location(const CommandLocation &location, QWidget *parent)
{
    auto *grid = new KeyValueGrid(parent);
    grid->setObjectName(QStringLiteral("locationGrid"));
    grid->addRow(QObject::tr("IP Address"), Labels::monospaced(Labels::selectable(Labels::plain(location.ip))),
                 location.ip);
    if (const auto place = location.placeSummary()) {
        auto *value = new QWidget;
        auto *row = new QHBoxLayout(value);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        if (location.countryCode) {
            QLabel *flag = Labels::selectable(Labels::plain(countryFlagEmoji(*location.countryCode)));
            flag->setAccessibleName(QString());
            row->addWidget(flag);
        }
        row->addWidget(Labels::selectable(Labels::plain(*place)));
        row->addStretch();
        grid->addRow(QObject::tr("Location"), value, *place);
    }
    if (location.organization)
        grid->addTextRow(QObject::tr("Network"), *location.organization, *location.organization);
    if (location.timeZone)
        grid->addTextRow(QObject::tr("Time Zone"), *location.timeZone, *location.timeZone);
    return grid;
}

KeyValueGrid *metadata(const Metadata &metadata, QWidget *parent)
{
    auto *grid = new KeyValueGrid(parent);
    grid->setObjectName(QStringLiteral("metadataGrid"));
    if (const auto description = metadata.description(); description && !description->isEmpty())
        grid->addTextRow(QObject::tr("Description"), *description, *description);
    if (const auto tags = metadata.tags(); tags && !tags->isEmpty()) {
        auto *value = new QWidget;
        auto *row = new QHBoxLayout(value);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        for (const QString &tag : *tags)
            row->addWidget(new CapsuleBadge(tag, DualColor::from(Palette::accentBlue)));
        row->addStretch();
        grid->addRow(QObject::tr("Tags"), value, tags->join(QStringLiteral(", ")));
    }
    grid->addRow(QObject::tr("Favorite"), new YesNoText(metadata.isFavorite()));
    grid->addTextRow(QObject::tr("Used"), QObject::tr("%1 times").arg(metadata.usageCount()),
                     QLocale().toString(metadata.usageCount()));
    if (const auto lastAccessed = metadata.lastAccessed(); lastAccessed && *lastAccessed > 0) {
        const QDateTime date = QDateTime::fromSecsSinceEpoch(integerClamped<qint64>(*lastAccessed), Qt::UTC).toLocalTime();
        const QDateTime now = QDateTime::currentDateTime();
        QLabel *value = Labels::selectable(
            Labels::plain(TableCells::timestampText(date, TimestampCell::Style::DateTime, now, QLocale())));
        value->setToolTip(formatRelativeDate(date));
        grid->addRow(QObject::tr("Last Accessed"), value);
    }
    return grid;
}

} // namespace CommandDetailGrids

YesNoText::YesNoText(bool value, QWidget *parent)
    : QLabel(value ? tr("Yes") : tr("No"), parent)
    , m_value(value)
{
    setTextFormat(Qt::PlainText);
    if (!value)
        setForegroundRole(QPalette::PlaceholderText);
}

#include "moc_CommandDetailGrids.cpp"
