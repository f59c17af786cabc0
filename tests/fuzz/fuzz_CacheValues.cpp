// The normalized cache holds each record as compact JSON text: every value an answer carries,
// and every id and argument, reads back from it as it was written.
#include "Services/NormalizedCache.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdint>

using OrvellaAPI::Argument;
using OrvellaAPI::FieldSelection;
using OrvellaAPI::outputTypeOf;

namespace {

void expect(bool condition)
{
    if (!condition)
        __builtin_trap();
}

constexpr FieldSelection scalar(const char *name, const char *type)
{
    return {QLatin1StringView(name), {}, QLatin1StringView(type), {}, outputTypeOf(QLatin1StringView(type), false)};
}

// settings { theme }
const FieldSelection settingsFields[] = {scalar("theme", "String")};
const FieldSelection settingsSelection[] = {{QLatin1StringView("settings"), {}, QLatin1StringView("Settings"),
                                             settingsFields, outputTypeOf(QLatin1StringView("Settings"), true)}};
// user(id: $id) { __typename id name }
const Argument userArguments[] = {{QLatin1StringView("id"), Argument::Kind::Variable, QLatin1StringView("id")}};
const FieldSelection userFields[] = {scalar("__typename", "String!"), scalar("id", "ID!"), scalar("name", "String")};
const FieldSelection userSelection[] = {{QLatin1StringView("user"), userArguments, QLatin1StringView("User"),
                                         userFields, outputTypeOf(QLatin1StringView("User"), true)}};

// The values the input names: the elements of a JSON array, a JSON object itself, or else the
// input as one text. A missing value is null.
QJsonValue valueAt(const QJsonDocument &document, const QByteArray &input, qsizetype index)
{
    if (document.isArray())
        return index < document.array().size() ? document.array().at(index) : QJsonValue(QJsonValue::Null);
    if (index > 0)
        return QJsonValue(QJsonValue::Null);
    if (document.isObject())
        return document.object();
    return QString::fromUtf8(input);
}

void expectRead(const NormalizedCache &cache, std::span<const FieldSelection> selection, const QJsonObject &variables,
                const QJsonObject &written)
{
    const QString root(NormalizedCache::queryRoot);
    const std::optional<QJsonObject> read = cache.read(root, selection, variables);
    expect(read.has_value());
    expect(*read == written);
    expect(QJsonDocument(*read).toJson() == QJsonDocument(written).toJson());
}

QJsonObject userAnswer(const QJsonValue &id, const QJsonValue &name)
{
    return {{QStringLiteral("user"), QJsonObject{{QStringLiteral("__typename"), QStringLiteral("User")},
                                                {QStringLiteral("id"), id},
                                                {QStringLiteral("name"), name}}}};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QJsonDocument document = QJsonDocument::fromJson(input);
    const QJsonValue theme = valueAt(document, input, 0);
    const QJsonValue id = valueAt(document, input, 1);
    const QJsonValue name = valueAt(document, input, 2);
    const QString root(NormalizedCache::queryRoot);

    NormalizedCache cache;
    const QJsonObject settings{{QStringLiteral("settings"), QJsonObject{{QStringLiteral("theme"), theme}}}};
    cache.write(root, settings, settingsSelection, {});
    expectRead(cache, settingsSelection, {}, settings);

    const QJsonObject variables{{QStringLiteral("id"), id}};
    cache.write(root, userAnswer(id, name), userSelection, variables);
    expectRead(cache, userSelection, variables, userAnswer(id, name));
    expectRead(cache, settingsSelection, {}, settings);

    // A later answer for the same user replaces what the first one left.
    cache.writeHeld(root, userAnswer(id, theme), userSelection, variables);
    expectRead(cache, userSelection, variables, userAnswer(id, theme));
    return 0;
}
