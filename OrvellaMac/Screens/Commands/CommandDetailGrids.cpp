/*
 * Builds and refills the four read-only grids of a command: execution, machine, location and
 * metadata. Each public maker creates a named CommandDetailGrid and runs the matching fill
 * function once. The fill functions can run again on the same grid for another command. They set
 * each row at its fixed enum position and hide the rows that no longer apply, so the widgets are
 * reused. Values with several parts (host, place, tags) are small box-layout widgets, and their
 * parts are found again later by object name. The file also provides the shared date, OS and
 * yes/no helpers.
 */
#include "CommandDetailGrids.h"

#include "CommandDetailGrid.h"

#include "Core/DateTimeFormat.h"
#include "Core/JsonNumber.h"

#include "UI/WrappingText.h"
#include "UI/Badges.h"
#include "UI/Formatters.h"
#include "UI/KeyValueGrid.h"
#include "UI/Labels.h"
#include "UI/TableCells.h"
#include "UI/VisualColors.h"
#include "UI/SharedVocabulary.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QTimeZone>

namespace CommandDetailGrids {

namespace {

// Command times are epoch milliseconds held in a double. They are read as UTC and shown in local
// time. For example, 0 becomes midnight on 1 January 1970 UTC, displayed in the local zone.
QDateTime fromMilliseconds(double milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(integerClamped<qint64>(milliseconds), Qt::UTC).toLocalTime();
}

// The short locale form is what Started and Ended put on the clipboard, while the row itself shows
// the long form with seconds.
QString shortDateTime(const QDateTime &date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

} // namespace

QString longDateTime(const QDateTime &date, const QLocale &locale)
{
    return DateTimeFormat::format(date, DateTimeFormat::Kind::mediumDateTimeSeconds, locale);
}

QString osText(const QString &os, const QString &osVersion)
{
    // Joining with a space and then trimming drops the gap when either part is empty. For example,
    // "macOS" with an empty version gives "macOS", not "macOS ".
    return trimmedSpacesAndTabs(os + QLatin1Char(' ') + osVersion);
}

QString yesNoText(bool value)
{
    return value ? QCoreApplication::translate("YesNoText", "Yes") : QCoreApplication::translate("YesNoText", "No");
}

void showYesNo(QLabel *label, bool value)
{
    label->setText(yesNoText(value));
    // "No" uses the placeholder colour, so a false flag reads as absent rather than as a value.
    label->setForegroundRole(value ? QPalette::WindowText : QPalette::PlaceholderText);
}

namespace {

// Row positions: a grid made for one command and filled for the next keeps its rows in this order.
enum ExecutionRow { Started, Ended, Duration, Shell, Terminal, Multiplexer, CliEngine, FromDaemon, Encrypted };
enum MachineRow { Host, User, Os, CliVersion, BundleId };
enum LocationRow { IpAddress, Place, Network, TimeZone };
enum MetadataRow { Description, Tags, Favorite, Used, LastAccessed };

// Names the grid for lookup, fills it once and returns it. Ownership goes to `parent`, if one is
// given.
template<typename Fill, typename Value>
CommandDetailGrid *filledGrid(const char *name, Fill fill, const Value &value, QWidget *parent)
{
    auto *grid = new CommandDetailGrid(parent);
    grid->setObjectName(QLatin1StringView(name));
    fill(*grid, value);
    return grid;
}

// When the row applies, its copy text is the same as its shown text. When it does not, the row is
// still made, but hidden.
void setOptionalText(CommandDetailGrid &grid, int position, const QString &label, const QString &text,
                     bool applies, bool monospaced = false)
{
    if (applies)
        grid.setText(position, label, text, text, monospaced);
    else
        grid.hideText(position, label, monospaced);
}

// A plain QLabel, so that `setYesNo` and `showYesNo` can treat the row's value as a label.
QWidget *yesNoValue()
{
    return Labels::plain(QString());
}

void setYesNo(CommandDetailGrid &grid, int position, const QString &label, bool value)
{
    // Passing no copy text leaves yes/no rows without any copy text of their own.
    showYesNo(static_cast<QLabel *>(grid.showRow(position, label, std::nullopt, yesNoValue)), value);
}

// A value composed of several widgets, in a column (spacing 2) or a row (spacing 4).
QBoxLayout *composedValue(QBoxLayout::Direction direction)
{
    // The box's parent widget is the value itself. Callers return it through `parentWidget()` once
    // they have filled the layout.
    auto *value = new QWidget;
    auto *box = new QBoxLayout(direction, value);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(direction == QBoxLayout::TopToBottom ? 2 : 4);
    return box;
}

QWidget *hostValue()
{
    QBoxLayout *stack = composedValue(QBoxLayout::TopToBottom);
    // The kit's wrapping text selects itself: it is added after the grid made the value's texts
    // selectable.
    auto *name = new WrappingText;
    name->setObjectName(QStringLiteral("hostName"));
    stack->addWidget(name);
    return stack->parentWidget();
}

void setHostnameLine(QWidget *value, const QString &hostname, bool shown)
{
    // The hostname line is made only the first time it is needed. After that it is kept and only
    // shown or hidden.
    auto *line = value->findChild<QLabel *>(QStringLiteral("hostnameLine"));
    if (!line && shown) {
        line = Labels::secondary(Labels::scaled(Labels::monospaced(new WrappingText), 0.85));
        line->setObjectName(QStringLiteral("hostnameLine"));
        value->layout()->addWidget(line);
    }
    if (line) {
        line->setText(hostname);
        line->setVisible(shown);
    }
}

QWidget *placeValue()
{
    QBoxLayout *row = composedValue(QBoxLayout::LeftToRight);
    auto *place = new WrappingText;
    place->setObjectName(QStringLiteral("placeText"));
    row->addWidget(place);
    row->addStretch();
    return row->parentWidget();
}

void setPlace(QWidget *value, const QString &place, const std::optional<QString> &countryCode)
{
    // `placeValue` always makes "placeText", so this lookup relies on the row having been built by
    // that factory.
    value->findChild<QLabel *>(QStringLiteral("placeText"))->setText(place);
    auto *flag = value->findChild<QLabel *>(QStringLiteral("placeFlag"));
    // The flag is made on the first place that has a country code. It is inserted at index 0, so
    // it sits before the text.
    if (!flag && countryCode) {
        // A flag is one picture: it keeps its width rather than wrap like the texts.
        flag = Labels::selectable(Labels::plain(QString(), nullptr, QStringLiteral("placeFlag")));
        flag->setAccessibleName(QString());
        static_cast<QBoxLayout *>(value->layout())->insertWidget(0, flag);
    }
    if (flag) {
        // With no country code the flag's text is cleared as well as hidden, so an old flag cannot
        // reappear later.
        flag->setText(countryCode ? countryFlagEmoji(*countryCode) : QString());
        flag->setVisible(countryCode.has_value());
    }
}

QWidget *tagsValue()
{
    QBoxLayout *row = composedValue(QBoxLayout::LeftToRight);
    row->addStretch();
    return row->parentWidget();
}

void setTags(QWidget *value, const QStringList &tags)
{
    // The last tags are stored on the widget, so an unchanged list skips deleting and rebuilding
    // the badges.
    if (value->property("tags").toStringList() == tags)
        return;
    value->setProperty("tags", tags);
    // Only direct-child badges are deleted. The trailing stretch from `tagsValue` stays, and the
    // new badges go at indexes 0 to n−1, before it.
    qDeleteAll(value->findChildren<CapsuleBadge *>(Qt::FindDirectChildrenOnly));
    auto *row = static_cast<QBoxLayout *>(value->layout());
    for (qsizetype i = 0; i < tags.size(); ++i)
        row->insertWidget(int(i), new CapsuleBadge(tags.at(i), DualColor::from(Palette::accentBlue), std::nullopt, value));
}

} // namespace

KeyValueGrid *execution(const CommandDetail &command, QWidget *parent)
{
    return filledGrid("executionGrid", fillExecution, command, parent);
}

KeyValueGrid *machine(const CommandDetail &command, QWidget *parent)
{
    return filledGrid("machineGrid", fillMachine, command, parent);
}

KeyValueGrid *location(const CommandLocation &location, QWidget *parent)
{
    return filledGrid("locationGrid", fillLocation, location, parent);
}

KeyValueGrid *metadata(const Metadata &metadata, QWidget *parent)
{
    return filledGrid("metadataGrid", fillMetadata, metadata, parent);
}

void fillExecution(CommandDetailGrid &grid, const CommandDetail &command)
{
    // `time()` and `endTime()` are in milliseconds, unlike the metadata's last-accessed value,
    // which is in seconds.
    const QDateTime started = fromMilliseconds(command.time());
    const QDateTime ended = fromMilliseconds(command.endTime());
    grid.setText(Started, QObject::tr("Started"), longDateTime(started), shortDateTime(started));
    grid.setText(Ended, QObject::tr("Ended"), longDateTime(ended), shortDateTime(ended));
    const QString duration = formatCommandDuration(CommandDetailValues::runTimeSeconds(command));
    grid.setText(Duration, QObject::tr("Duration"), duration, duration);
    const QString shell = shellDisplayName(command.shell());
    grid.setText(Shell, QObject::tr("Shell"), shell, shell);
    // Terminal and Multiplexer appear only when the command recorded one. Otherwise their rows
    // stay made but hidden.
    setOptionalText(grid, Terminal, QObject::tr("Terminal"), terminalDisplayName(command.terminal()),
                    !command.terminal().isEmpty());
    setOptionalText(grid, Multiplexer, QObject::tr("Multiplexer"), command.multiplexer(),
                    !command.multiplexer().isEmpty());
    const QString engine = CommandDetailValues::cliEngineLabel(command);
    grid.setText(CliEngine, QObject::tr("CLI Engine"), engine, engine);
    setYesNo(grid, FromDaemon, QObject::tr("From Daemon"), command.fromDaemon());
    setYesNo(grid, Encrypted, QObject::tr("Encrypted"), command.isEncrypted());
}

void fillMachine(CommandDetailGrid &grid, const CommandDetail &command)
{
    const auto host = command.host();
    // The copy text is the raw hostname, even when the row's title shows another display name.
    QWidget *value = grid.showRow(Host, QObject::tr("Host"), host.hostname(), hostValue);
    value->findChild<QLabel *>(QStringLiteral("hostName"))->setText(CommandDetailValues::hostDisplayName(command));
    // The raw hostname appears as a second line only when the host has a non-empty alias that
    // differs from it.
    setHostnameLine(value, host.hostname(), !host.alias().isEmpty() && host.alias() != host.hostname());
    grid.setText(User, QObject::tr("User"), command.username(), command.username(), true);
    const QString os = osText(command.os(), command.osVersion());
    grid.setText(Os, QObject::tr("OS"), os, os);
    setOptionalText(grid, CliVersion, QObject::tr("CLI Version"), command.cliVersion(), !command.cliVersion().isEmpty(),
                    true);
    // The bundle ID is a double printed with no decimals, so 42.0 becomes "42". The row appears
    // only when the ID is above zero.
    setOptionalText(grid, BundleId, QObject::tr("Bundle ID"), QString::asprintf("%.0f", command.bundleId()),
                    command.bundleId() > 0, true);
}

void fillLocation(CommandDetailGrid &grid, const CommandLocation &location)
{
    grid.setText(IpAddress, QObject::tr("IP Address"), location.ip, location.ip, true);
    // The place summary is both the row's copy text and its text. Without one the row is made and
    // hidden.
    if (const auto place = location.placeSummary())
        setPlace(grid.showRow(Place, QObject::tr("Location"), *place, placeValue), *place, location.countryCode);
    else
        grid.hideRow(Place, QObject::tr("Location"), placeValue);
    setOptionalText(grid, Network, QObject::tr("Network"), location.organization.value_or(QString()),
                    location.organization.has_value());
    setOptionalText(grid, TimeZone, QObject::tr("Time Zone"), location.timeZone.value_or(QString()),
                    location.timeZone.has_value());
}

void makeMetadataRows(CommandDetailGrid &grid)
{
    // Makes every metadata row in its enum order, each hidden, so that rows filled later keep that
    // order in the grid.
    grid.hideText(Description, SharedVocabulary::description());
    grid.hideRow(Tags, QObject::tr("Tags"), tagsValue);
    grid.hideRow(Favorite, QObject::tr("Favorite"), yesNoValue);
    grid.hideText(Used, QObject::tr("Used"));
    grid.hideText(LastAccessed, QObject::tr("Last Accessed"));
}

void fillMetadata(CommandDetailGrid &grid, const Metadata &metadata)
{
    const auto description = metadata.description();
    setOptionalText(grid, Description, SharedVocabulary::description(), description.value_or(QString()),
                    description && !description->isEmpty());
    const auto tags = metadata.tags();
    // An empty tag list is treated like a missing one, so no empty Tags row is shown.
    if (tags && !tags->isEmpty())
        setTags(grid.showRow(Tags, QObject::tr("Tags"), tags->join(QStringLiteral(", ")), tagsValue), *tags);
    else
        grid.hideRow(Tags, QObject::tr("Tags"), tagsValue);
    setYesNo(grid, Favorite, QObject::tr("Favorite"), metadata.isFavorite());
    // The row shows "N times", while the clipboard gets only the locale-formatted count, for
    // example "1,234" in an English locale.
    grid.setText(Used, QObject::tr("Used"), QObject::tr("%1 times").arg(metadata.usageCount()),
                 QLocale().toString(metadata.usageCount()));
    const auto lastAccessed = metadata.lastAccessed();
    // Last accessed is in epoch seconds. A missing, zero or negative value hides the row.
    if (!lastAccessed || *lastAccessed <= 0) {
        grid.hideText(LastAccessed, QObject::tr("Last Accessed"));
        return;
    }
    const QDateTime date = QDateTime::fromSecsSinceEpoch(integerClamped<qint64>(*lastAccessed), Qt::UTC).toLocalTime();
    // No copy text is passed, so this row keeps whatever copy text it had, and has none if it was
    // made here.
    QLabel *value = grid.setText(LastAccessed, QObject::tr("Last Accessed"),
                                 TableCells::timestampText(date, TimestampCell::Style::DateTime,
                                                           QDateTime::currentDateTime(), QLocale()),
                                 std::nullopt);
    // The row shows an absolute timestamp, and the tooltip gives the same moment relative to now.
    value->setToolTip(formatRelativeDate(date));
}

} // namespace CommandDetailGrids
