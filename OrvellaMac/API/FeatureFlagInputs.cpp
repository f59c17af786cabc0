/*
 * Builds the admin console's flag and site-configuration inputs from editor state.
 * parseFeatureFlagScope splits the scope text and hands each piece to parseUserId. canSave reuses
 * that parse to gate createFeatureFlagInput and updateFeatureFlagInput, which return none for a
 * draft that cannot be saved, and scopeField parses again to fill the scope that is sent.
 */
#include "FeatureFlagInputs.h"

#include <QCoreApplication>

#include <algorithm>

namespace OrvellaAPI {

namespace {

bool isScopeSeparator(QChar c)
{
    return c == QLatin1Char(',') || c.isSpace();
}

std::optional<qint32> parseUserId(QStringView piece)
{
    // A sign, then only ASCII digits: toLongLong would also take blanks.
    const QStringView digits = piece.startsWith(u'+') || piece.startsWith(u'-') ? piece.sliced(1) : piece;
    if (digits.isEmpty()
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    // A leading '+' is parsed from the digits after it; otherwise the whole piece is parsed, so
    // "-5" gives -5, which the range check rejects, and "+42" gives 42.
    const qlonglong id = piece.startsWith(u'+') ? digits.toLongLong(&ok) : piece.toLongLong(&ok);
    if (!ok || id < 1 || id > 2147483647)
        return std::nullopt;
    return qint32(id);
}

// The scope as sent: parsed ids, or absent when the text does not parse.
Nullable<QList<qint32>> scopeField(const QString &scopeText)
{
    if (auto ids = parseFeatureFlagScope(scopeText))
        return *ids;
    // A default Nullable is omitted, so a global flag with an unparsable scope leaves the field
    // out.
    return {};
}

bool canSave(const FeatureFlagDraft &draft)
{
    return !draft.key.trimmed().isEmpty() && (draft.isGlobal || parseFeatureFlagScope(draft.scopeText));
}

} // namespace

std::optional<QList<qint32>> parseFeatureFlagScope(QStringView text, QString *rejected)
{
    QList<qint32> ids;
    qsizetype start = 0;
    // The loop runs one past the end so that the last piece, which has no separator after it, is
    // still handled.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isScopeSeparator(text[i]))
            continue;
        const QStringView piece = text.sliced(start, i - start);
        start = i + 1;
        if (piece.isEmpty())
            continue;
        const auto id = parseUserId(piece);
        if (!id) {
            if (rejected)
                *rejected = piece.toString();
            return std::nullopt;
        }
        ids.append(*id);
    }
    // Sorting first lets unique remove every repeat: "3, 1 3" gives [1, 3].
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

QString invalidUserIdMessage(QStringView rejected)
{
    return QCoreApplication::translate("FeatureFlags", "Invalid user id: \"%1\"").arg(rejected);
}

std::optional<CreateFeatureFlagInput> createFeatureFlagInput(const FeatureFlagDraft &draft)
{
    if (!canSave(draft))
        return std::nullopt;
    return CreateFeatureFlagInput{draft.key.trimmed(), draft.enabled, draft.isGlobal, scopeField(draft.scopeText),
                                  draft.description};
}

std::optional<UpdateFeatureFlagInput> updateFeatureFlagInput(const FeatureFlagDraft &draft)
{
    if (!canSave(draft))
        return std::nullopt;
    return UpdateFeatureFlagInput{draft.enabled, draft.isGlobal, scopeField(draft.scopeText), draft.description};
}

UpdateFeatureFlagInput featureFlagEnabledInput(bool enabled)
{
    UpdateFeatureFlagInput input;
    input.enabled = enabled;
    return input;
}

UpdateSiteConfigurationInput siteConfigurationInput(const QString &aiModel, bool aiEnabled)
{
    return UpdateSiteConfigurationInput{aiModel.trimmed(), aiEnabled};
}

} // namespace OrvellaAPI
