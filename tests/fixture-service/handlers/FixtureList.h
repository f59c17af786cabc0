#pragma once

#include "ServiceDouble.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <optional>

// One list of objects with ids inside a query's fixture, and what the double was told about it
// since it started: objects added, removed and changed. The edits live in a handler's state
// under the list's name, so the query that lists the objects and the mutations that change them
// share them when registered with one state key, and a change made by hand shows on Refresh.
class FixtureList
{
public:
    enum class Placement { first, last };

    // `path` leads from the fixture's body to the array; `name` keeps the edits apart from other
    // lists in the same state.
    FixtureList(QString operation, QStringList path, QString name, Placement added = Placement::first);

    // The fixture's objects with the edits applied.
    QJsonArray items(const ServiceDouble &service, const QJsonObject &state) const;
    std::optional<QJsonObject> find(const ServiceDouble &service, const QJsonObject &state, const QJsonValue &id) const;
    // The fixture's body with the edited list, and the "count" or "totalCount" beside it moved
    // by as many objects as the edits added or removed.
    QJsonObject answer(const ServiceDouble &service, const QJsonObject &state) const;
    // One more than the largest numeric id listed.
    qint64 nextId(const ServiceDouble &service, const QJsonObject &state) const;

    // A handler that answers with answer(); the list must outlive the double's handlers.
    ServiceDouble::OperationHandler listing() const;
    // Takes the object with the id off the list and answers {"data": {<field>: true}}; an
    // error with `notFound` when it is not listed.
    QJsonObject removal(ServiceDouble::OperationCall &call, const QJsonValue &id, const QString &field,
                        const QString &notFound) const;

    void add(QJsonObject &state, const QJsonObject &item) const;
    void remove(QJsonObject &state, const QJsonValue &id) const;
    // Writes the fields over the object's own; an object that is not listed is left alone.
    void change(QJsonObject &state, const QJsonValue &id, const QJsonObject &fields) const;

private:
    QJsonArray fixtureItems(const ServiceDouble &service) const;
    QJsonArray edited(const QJsonArray &items, const QJsonObject &state) const;

    QString m_operation;
    QStringList m_path;
    QString m_name;
    Placement m_added;
};

namespace ServiceDoubleHandlers {

// The value at a path of keys, and a copy of the object with that value replaced (objects along
// the path made when missing).
QJsonValue valueAt(const QJsonObject &root, const QStringList &path);
QJsonObject withValueAt(const QJsonObject &root, const QStringList &path, const QJsonValue &value);
// {"data": null, "errors": [{"message": ...}]}
QJsonObject errorAnswer(const QString &message);

} // namespace ServiceDoubleHandlers
