#pragma once

#include "API/Operations/FetchUserShellAliases.h"

#include <QDateTime>
#include <QString>

#include <vector>

// One alias or shell function as one host reported it, made from one edge of the service's
// answer. A plain value; its id is the table's row identity.
struct ShellAliasListItem
{
    using Edge = OrvellaAPI::FetchUserShellAliasesQuery::Data::FetchUser::ShellAliases::Edge;

    qint64 id = 0;
    QString key;        // the alias or function name
    QString value;      // what it expands to (a function's body)
    QString shell;
    bool isFunction = false;
    bool isActive = false;
    QString hostname;
    QString country;    // empty when the service sent none
    QString cliVersion;
    QString details;    // the description
    QString location;   // the file that defines it
    QDateTime createdAt;
    QDateTime updatedAt;

    // The raw type and status are compared exactly: "function" and "ACTIVE" only.
    static ShellAliasListItem fromEdge(const Edge &edge);

    // "alias <key>='<value>'" with each single quote of the value written as '\'' so that a
    // shell reads the value back unchanged; the same for functions.
    QString definition() const;
    int typeSortKey() const { return isFunction ? 1 : 0; }
    int statusSortKey() const { return isActive ? 0 : 1; }

    friend bool operator==(const ShellAliasListItem &, const ShellAliasListItem &) = default;
};

// What one load of the aliases yields: at most one window of rows, and how many the service
// holds in all.
struct ShellAliasesList
{
    std::vector<ShellAliasListItem> rows;
    qint64 totalCount = 0;

    const ShellAliasListItem *find(qint64 id) const;
};
