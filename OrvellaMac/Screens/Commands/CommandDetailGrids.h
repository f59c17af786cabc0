#pragma once

#include "Stores/Commands/CommandDetail.h"
#include "Stores/Commands/CommandRecords.h"

#include <QString>

class CommandDetailGrid;
class QDateTime;
class QLabel;
class QLocale;
class QWidget;
class KeyValueGrid;

// The read-only grids of one command, shared by the detail page and the inspector: how it ran,
// on which machine, from where, and what the user keeps about it. Each is a KeyValueGrid whose
// rows leave out what the command does not have.
namespace CommandDetailGrids {

using Metadata = OrvellaAPI::FetchCommandQuery::Data::Command::Metadata;

KeyValueGrid *execution(const CommandDetail &command, QWidget *parent = nullptr);
KeyValueGrid *machine(const CommandDetail &command, QWidget *parent = nullptr);
KeyValueGrid *location(const CommandLocation &location, QWidget *parent = nullptr);
KeyValueGrid *metadata(const Metadata &metadata, QWidget *parent = nullptr);

// The same grids filled again for another command: rows are set in place, made where they first
// apply and hidden where they no longer do. A grid is filled by one of these only.
void fillExecution(CommandDetailGrid &grid, const CommandDetail &command);
void fillMachine(CommandDetailGrid &grid, const CommandDetail &command);
void fillLocation(CommandDetailGrid &grid, const CommandLocation &location);
void fillMetadata(CommandDetailGrid &grid, const Metadata &metadata);
// Makes every row of a metadata grid, hidden, before any command with metadata fills it.
void makeMetadataRows(CommandDetailGrid &grid);

// A start or end time with year, abbreviated month, day, hour, minute and second.
QString longDateTime(const QDateTime &date, const QLocale &locale = QLocale());
// "OS version" with spaces and tabs trimmed off the whole.
QString osText(const QString &os, const QString &osVersion);
// "Yes" or "No".
QString yesNoText(bool value);
// Shows `value` in `label` as "Yes" in the primary text colour or "No" in the secondary one.
void showYesNo(QLabel *label, bool value);

} // namespace CommandDetailGrids
