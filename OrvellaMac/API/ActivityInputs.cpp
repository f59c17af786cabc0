/*
 * Maps the session list's choices, its sort column and the team forms onto the operations' input
 * objects, and classifies a failed profile load by its message. sessionFilter trims the search
 * text first, returns null when nothing at all is chosen, and otherwise sets every field of the
 * filter, using null for each choice that is absent.
 */
#include "ActivityInputs.h"

#include "ActivityVariables.h"

namespace OrvellaAPI::ActivityInputs {

Nullable<AICodeSessionFilter> sessionFilter(const SessionListChoice &choice)
{
    const std::optional<QString> prompt = ActivityVariables::trimmedSearchText(choice.searchText);
    // Example: only searchText "  " with nothing else chosen trims to none, so the whole filter is
    // null rather than an object full of nulls.
    if (!choice.agent && !choice.projectId && !choice.host && !choice.path && !prompt)
        return Nullable<AICodeSessionFilter>::null();

    // Generic lambda that turns any std::optional<T> into a Nullable<T> holding the value or null.
    auto orNull = []<typename T>(const std::optional<T> &value) {
        return value ? Nullable<T>(*value) : Nullable<T>::null();
    };
    const bool inProject = choice.projectId.has_value();
    AICodeSessionFilter filter;
    // While a project is chosen, host and path are sent as null even when they hold values.
    filter.host = inProject ? Nullable<QString>::null() : orNull(choice.host);
    filter.pwd = inProject ? Nullable<QString>::null() : orNull(choice.path);
    filter.prompt = orNull(prompt);
    filter.since = nullptr;
    filter.until = nullptr;
    filter.clientType = choice.agent ? Nullable<EnumValue<AICodeClientType>>(*choice.agent)
                                     : Nullable<EnumValue<AICodeClientType>>::null();
    filter.projectId = orNull(choice.projectId);
    return filter;
}

AICodeSessionOrderBy sessionOrder(SessionSortColumn column, bool ascending)
{
    // Initialized so that field has a value even if column matches none of the cases.
    AICodeSessionOrderField field = AICodeSessionOrderField::startTime;
    switch (column) {
    case SessionSortColumn::startTime:
        field = AICodeSessionOrderField::startTime;
        break;
    case SessionSortColumn::duration:
        field = AICodeSessionOrderField::duration;
        break;
    case SessionSortColumn::tokens:
        field = AICodeSessionOrderField::tokens;
        break;
    case SessionSortColumn::cost:
        field = AICodeSessionOrderField::cost;
        break;
    }
    return {field, ascending ? AICodeSortDirection::asc : AICodeSortDirection::desc};
}

CreateTeamInput createTeamInput(const QString &name, const QString &slogan)
{
    CreateTeamInput input;
    // Only surrounding white space is removed; inner spaces in the name are kept.
    input.name = name.trimmed();
    input.avatar = nullptr;
    input.slogan = slogan.trimmed();
    return input;
}

InviteToTeamInput inviteToTeamInput(qint32 teamId, const QString &email)
{
    return {teamId, email.trimmed()};
}

bool isPrivateProfileFailure(const QString &description)
{
    // Plain substring tests: "Not allowed" with a capital N would not match.
    return description.contains(QLatin1String("not allowed")) || description.contains(QLatin1String("privacy"));
}

} // namespace OrvellaAPI::ActivityInputs
