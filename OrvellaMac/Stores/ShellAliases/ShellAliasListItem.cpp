/*
 * Makes table rows from the service's shell alias edges, writes a row back as a shell alias line,
 * and finds a row by its id.
 */
#include "ShellAliasListItem.h"

#include "Stores/ServiceDates.h"

#include <cmath>

ShellAliasListItem ShellAliasListItem::fromEdge(const Edge &edge)
{
    ShellAliasListItem item;
    item.id = edge.id();
    item.key = edge.mappingKey();
    item.value = edge.mappingValue();
    item.shell = edge.shellType();
    // Only exact matches count, so "Function" or "active" give false.
    item.isFunction = edge.type().rawValue() == QLatin1String("function");
    item.isActive = edge.status().rawValue() == QLatin1String("ACTIVE");
    item.hostname = edge.host().hostname();
    // Optional text that is absent becomes an empty string.
    item.country = edge.country().value_or(QString());
    item.cliVersion = edge.cliVersion().value_or(QString());
    item.details = edge.description().value_or(QString());
    item.location = edge.location().value_or(QString());
    item.createdAt = dateFromEpochSeconds(edge.createdAt());
    item.updatedAt = dateFromEpochSeconds(edge.updatedAt());
    return item;
}

QString ShellAliasListItem::definition() const
{
    QString escaped = value;
    // Each quote closes the quoted text, adds an escaped quote and opens it again, so it's becomes
    // it'\''s.
    escaped.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QStringLiteral("alias %1='%2'").arg(key, escaped);
}

const ShellAliasListItem *ShellAliasesList::find(qint64 id) const
{
    // A linear scan in which the first row with the id wins.
    for (const ShellAliasListItem &row : rows) {
        if (row.id == id)
            return &row;
    }
    return nullptr;
}
