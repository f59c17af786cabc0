#pragma once

#include "API/GraphQLOperation.h"

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <span>

// The GraphQL client's in-memory normalized cache, owned by the client. Answers are split into
// records along the operation's selections: an object with both "__typename" and "id" is the
// record "<__typename>:<id>", shared by every answer that contains it; any other object is
// keyed by its path from the root record ("QUERY_ROOT", "MUTATION_ROOT"). A field is stored
// under its name together with its resolved arguments, so the same field with other arguments
// is a different entry. Nothing is written to disk. A record is held as its compact JSON text
// (a few hundred records, read back only when a query is answered from the cache and parsed
// when an answer merges into it): a fraction of the room of the same record as a QJsonObject,
// whose elements, keys and spare capacity it does not keep.
class NormalizedCache
{
public:
    static constexpr QLatin1StringView queryRoot{"QUERY_ROOT"};
    static constexpr QLatin1StringView mutationRoot{"MUTATION_ROOT"};

    // Merges an answer's data into the records, starting at the given root record.
    void write(const QString &rootKey, const QJsonObject &data, std::span<const OrvellaAPI::FieldSelection> selections,
               const QJsonObject &variables);

    // The whole selection read from the records, or nothing when any selected field is missing.
    std::optional<QJsonObject> read(const QString &rootKey, std::span<const OrvellaAPI::FieldSelection> selections,
                                    const QJsonObject &variables) const;

    // Merges only the parts of an answer that replace what the records hold: a field a record
    // holds takes the answer's value (an object field that still points at the same record is
    // merged into it the same way, field by field); a field no record holds is not stored, but
    // records that already exist are updated inside it too. So an answer fetched past the cache
    // never leaves an older one to be read later, and a long list nobody cached (a session's
    // timeline, page by page) is not kept a second time as records.
    void writeHeld(const QString &rootKey, const QJsonObject &data,
                   std::span<const OrvellaAPI::FieldSelection> selections, const QJsonObject &variables);
    void clear();
    bool isEmpty() const { return m_records.isEmpty(); }
    // One record's stored fields, or nothing; references to other records read {"__ref": key}.
    std::optional<QJsonObject> record(const QString &key) const;

    // The key a field is stored under: its name, followed by its resolved arguments as compact
    // JSON with sorted keys when it has any ("user({\"id\":\"7\"})").
    static QString fieldKey(const OrvellaAPI::FieldSelection &field, const QJsonObject &variables);

private:
    void writeObject(const QString &key, const QJsonObject &object,
                     std::span<const OrvellaAPI::FieldSelection> selections, const QJsonObject &variables);
    // Sets these fields of a record, creating it if needed; its other fields stay.
    void mergeIntoRecord(const QString &key, const QJsonObject &fields);
    QJsonValue writeValue(const QString &path, const QJsonValue &value, const OrvellaAPI::FieldSelection &field,
                          const QJsonObject &variables);
    void writeHeldObject(const QString &key, const QJsonObject &object,
                         std::span<const OrvellaAPI::FieldSelection> selections, const QJsonObject &variables);
    void writeHeldRecordsIn(const QString &path, const QJsonValue &value, const OrvellaAPI::FieldSelection &field,
                            const QJsonObject &variables);
    std::optional<QJsonObject> readObject(const QString &key, std::span<const OrvellaAPI::FieldSelection> selections,
                                          const QJsonObject &variables) const;
    std::optional<QJsonValue> readValue(const QJsonValue &stored, const OrvellaAPI::FieldSelection &field,
                                        const QJsonObject &variables) const;
    static QJsonObject parsedRecord(const QByteArray &stored);

    // Each record's fields as compact JSON.
    QHash<QString, QByteArray> m_records;
};
