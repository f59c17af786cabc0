/*
 * Keeps one id-keyed array from a fixture answer editable without touching the fixture. add,
 * remove and change record edits in the caller's state under the list's name, as "added",
 * "removed" and "changed". Each time items, find, answer or nextId read the array, edited()
 * replays those edits over the fixture's array. Ids go through idKey, so a number and its decimal
 * text match, and edits made with one form apply to the other. Edits only accumulate: nothing here
 * undoes a removal or clears a change. valueAt walks a key path, and withValueAt rebuilds each
 * object along it, because the objects read from Qt's JSON are copies.
 */
#include "FixtureList.h"

#include "BuiltInHandlers.h"

namespace ServiceDoubleHandlers {

// A missing key or a non-object along the path yields an undefined value; an empty path returns
// the root itself.
QJsonValue valueAt(const QJsonObject &root, const QStringList &path)
{
    QJsonValue value = root;
    for (const QString &key : path)
        value = value.toObject().value(key);
    return value;
}

QJsonObject withValueAt(const QJsonObject &root, const QStringList &path, const QJsonValue &value)
{
    if (path.isEmpty())
        return value.toObject();
    QJsonObject copy = root;
    const QStringList rest = path.mid(1);
    // Each level is rebuilt and reinserted because the objects read along the path are copies:
    // path {"data","list"} copies the root and sets "data" to a copy of root.data with "list"
    // replaced, and missing objects start empty.
    copy.insert(path.first(), rest.isEmpty() ? value : QJsonValue(withValueAt(root.value(path.first()).toObject(), rest, value)));
    return copy;
}

QJsonObject errorAnswer(const QString &message)
{
    return QJsonObject{{"data", QJsonValue::Null}, {"errors", QJsonArray{QJsonObject{{"message", message}}}}};
}

} // namespace ServiceDoubleHandlers

namespace {

// Ids are numbers in most lists and strings in some; a number read from the variables and the
// same number in a fixture compare equal whatever their JSON representation.
QString idKey(const QJsonValue &id)
{
    // Numbers go through toInteger, so 7 and 7.0 both give "7", the same key as the string "7".
    return id.isDouble() ? QString::number(id.toInteger()) : id.toString();
}

QString idKeyOf(const QJsonValue &item)
{
    return idKey(item.toObject().value(QStringLiteral("id")));
}

} // namespace

FixtureList::FixtureList(QString operation, QStringList path, QString name, Placement added)
    : m_operation(std::move(operation)), m_path(std::move(path)), m_name(std::move(name)), m_added(added)
{
}

QJsonArray FixtureList::fixtureItems(const ServiceDouble &service) const
{
    return ServiceDoubleHandlers::valueAt(service.fixture(m_operation), m_path).toArray();
}

QJsonArray FixtureList::edited(const QJsonArray &items, const QJsonObject &state) const
{
    const QJsonObject edits = state.value(m_name).toObject();
    const QJsonArray removed = edits.value(QStringLiteral("removed")).toArray();
    const QJsonObject changed = edits.value(QStringLiteral("changed")).toObject();
    const QJsonArray added = edits.value(QStringLiteral("added")).toArray();
    QJsonArray all;
    // Added objects go before or after the fixture's own, as the placement says.
    if (m_added == Placement::first) {
        for (const QJsonValue &item : added)
            all.append(item);
    }
    for (const QJsonValue &item : items)
        all.append(item);
    if (m_added == Placement::last) {
        for (const QJsonValue &item : added)
            all.append(item);
    }
    QJsonArray result;
    // std::as_const keeps the range loop from detaching the array.
    for (const QJsonValue &item : std::as_const(all)) {
        const QString key = idKeyOf(item);
        // Removals apply to added objects too, matched by key.
        if (removed.contains(key))
            continue;
        QJsonObject object = item.toObject();
        const QJsonObject fields = changed.value(key).toObject();
        // Changed fields overwrite the object's own; changes stored for an id that is not listed
        // never show.
        for (auto field = fields.begin(); field != fields.end(); ++field)
            object.insert(field.key(), field.value());
        result.append(object);
    }
    return result;
}

QJsonArray FixtureList::items(const ServiceDouble &service, const QJsonObject &state) const
{
    return edited(fixtureItems(service), state);
}

std::optional<QJsonObject> FixtureList::find(const ServiceDouble &service, const QJsonObject &state,
                                             const QJsonValue &id) const
{
    for (const QJsonValue &item : items(service, state)) {
        if (idKeyOf(item) == idKey(id))
            return item.toObject();
    }
    return std::nullopt;
}

QJsonObject FixtureList::answer(const ServiceDouble &service, const QJsonObject &state) const
{
    using namespace ServiceDoubleHandlers;
    const QJsonObject body = service.fixture(m_operation);
    const QJsonArray original = valueAt(body, m_path).toArray();
    const QJsonArray list = edited(original, state);
    QJsonObject answer = withValueAt(body, m_path, list);
    const QStringList parent = m_path.mid(0, m_path.size() - 1);
    // Only a numeric count is moved, by how much the list grew or shrank: a count of 10 over 4
    // fixture objects, with one removed, becomes 9.
    for (const QString &countKey : {QStringLiteral("count"), QStringLiteral("totalCount")}) {
        const QJsonValue count = valueAt(answer, parent + QStringList{countKey});
        if (count.isDouble())
            answer = withValueAt(answer, parent + QStringList{countKey}, count.toInteger() + list.size() - original.size());
    }
    return answer;
}

qint64 FixtureList::nextId(const ServiceDouble &service, const QJsonObject &state) const
{
    qint64 largest = 0;
    const QJsonArray added = state.value(m_name).toObject().value(QStringLiteral("added")).toArray();
    // Removed fixture objects still count here, so their ids are not given again; ids that are not
    // numbers read as 0, and with no objects at all the result is 1.
    for (const QJsonArray &list : {fixtureItems(service), added}) {
        for (const QJsonValue &item : list)
            largest = qMax(largest, item.toObject().value(QStringLiteral("id")).toInteger());
    }
    return largest + 1;
}

ServiceDouble::OperationHandler FixtureList::listing() const
{
    return [this](ServiceDouble::OperationCall &call) -> std::optional<QJsonObject> {
        return answer(call.service, call.state);
    };
}

QJsonObject FixtureList::removal(ServiceDouble::OperationCall &call, const QJsonValue &id, const QString &field,
                                 const QString &notFound) const
{
    if (!find(call.service, call.state, id))
        return ServiceDoubleHandlers::errorAnswer(notFound);
    remove(call.state, id);
    return ServiceDoubleHandlers::dataAnswer(field, true);
}

void FixtureList::add(QJsonObject &state, const QJsonObject &item) const
{
    QJsonObject edits = state.value(m_name).toObject();
    QJsonArray added = edits.value(QStringLiteral("added")).toArray();
    // Under first, the newest added object leads, ahead of older additions and the fixture's
    // objects.
    if (m_added == Placement::first)
        added.prepend(item);
    else
        added.append(item);
    edits.insert(QStringLiteral("added"), added);
    state.insert(m_name, edits);
}

void FixtureList::remove(QJsonObject &state, const QJsonValue &id) const
{
    QJsonObject edits = state.value(m_name).toObject();
    QJsonArray removed = edits.value(QStringLiteral("removed")).toArray();
    // The id is not checked against the list here; removal() does that lookup before calling this,
    // and a repeated removal is simply listed again.
    removed.append(idKey(id));
    edits.insert(QStringLiteral("removed"), removed);
    state.insert(m_name, edits);
}

void FixtureList::change(QJsonObject &state, const QJsonValue &id, const QJsonObject &fields) const
{
    QJsonObject edits = state.value(m_name).toObject();
    QJsonObject changed = edits.value(QStringLiteral("changed")).toObject();
    // Merged into earlier changes for the same id, field by field, with the latest write winning.
    QJsonObject own = changed.value(idKey(id)).toObject();
    for (auto field = fields.begin(); field != fields.end(); ++field)
        own.insert(field.key(), field.value());
    changed.insert(idKey(id), own);
    edits.insert(QStringLiteral("changed"), changed);
    state.insert(m_name, edits);
}
