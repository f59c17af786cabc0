#include "CommandDetailGrids.h"

#include "Core/JsonNumber.h"

#include "UI/Badges.h"
#include "UI/Formatters.h"
#include "UI/KeyValueGrid.h"
#include "UI/TableCells.h"
#include "UI/VisualColors.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QTimeZone>
#include <QVBoxLayout>

namespace CommandDetailGrids {

namespace {

QDateTime fromMilliseconds(double milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(integerClamped<qint64>(milliseconds), Qt::UTC).toLocalTime();
}

QLabel *plainLabel(const QString &text, bool monospaced, QWidget *parent = nullptr)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (monospaced)
        label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    return label;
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
    grid->addRow(QObject::tr("Started"), plainLabel(longDateTime(started), false), shortDateTime(started));
    grid->addRow(QObject::tr("Ended"), plainLabel(longDateTime(ended), false), shortDateTime(ended));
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
    hostStack->addWidget(plainLabel(CommandDetailValues::hostDisplayName(command), false));
    if (!host.alias().isEmpty() && host.alias() != host.hostname()) {
        QLabel *hostname = plainLabel(host.hostname(), true);
        QFont font = hostname->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        hostname->setFont(font);
        hostname->setForegroundRole(QPalette::PlaceholderText);
        hostname->setObjectName(QStringLiteral("hostnameLine"));
        hostStack->addWidget(hostname);
    }
    grid->addRow(QObject::tr("Host"), hostValue, host.hostname());
    grid->addRow(QObject::tr("User"), plainLabel(command.username(), true), command.username());
    const QString os = osText(command.os(), command.osVersion());
    grid->addTextRow(QObject::tr("OS"), os, os);
    if (!command.cliVersion().isEmpty())
        grid->addRow(QObject::tr("CLI Version"), plainLabel(command.cliVersion(), true), command.cliVersion());
    if (command.bundleId() > 0) {
        const QString bundle = QString::asprintf("%.0f", command.bundleId());
        grid->addRow(QObject::tr("Bundle ID"), plainLabel(bundle, true), bundle);
    }
    return grid;
}

KeyValueGrid *location(const CommandLocation &location, QWidget *parent)
{
    auto *grid = new KeyValueGrid(parent);
    grid->setObjectName(QStringLiteral("locationGrid"));
    grid->addRow(QObject::tr("IP Address"), plainLabel(location.ip, true), location.ip);
    if (const auto place = location.placeSummary()) {
        auto *value = new QWidget;
        auto *row = new QHBoxLayout(value);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        if (location.countryCode) {
            QLabel *flag = plainLabel(countryFlagEmoji(*location.countryCode), false);
            flag->setAccessibleName(QString());
            row->addWidget(flag);
        }
        row->addWidget(plainLabel(*place, false));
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
        QLabel *value = plainLabel(TableCells::timestampText(date, TimestampCell::Style::DateTime, now, QLocale()), false);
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
