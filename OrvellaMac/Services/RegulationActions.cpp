/*
 * Builds the two regulation GraphQL mutations from plain values and awaits them on the given
 * client. Nothing is returned, so success is simply the absence of an exception.
 */
#include "RegulationActions.h"

#include "API/Operations/ConfirmRegulationChallenge.h"
#include "API/Operations/DeleteAccount.h"
#include "GraphQLClient.h"

namespace RegulationActions {

QCoro::Task<> confirmRegulationChallenge(GraphQLClient &client, RegulationChallenge challenge, QString timeZoneId,
                                         QString localeId, ClientPlatform platform)
{
    OrvellaAPI::ConfirmRegulationChallengeMutation mutation;
    // Two-way mapping: one enumerator picks its matching kind, and every other value gets the
    // remaining kind.
    mutation.input.challenge = challenge == RegulationChallenge::ByteDance ? OrvellaAPI::RegulationChallengeKind::bytedance
                                                                          : OrvellaAPI::RegulationChallengeKind::alibaba;
    mutation.input.timezone = std::move(timeZoneId);
    mutation.input.locale = std::move(localeId);
    // The platform goes out as the raw string from RegulationChallenges::platformRawValue.
    mutation.input.source = RegulationChallenges::platformRawValue(platform);
    // The mutation's result is discarded; only its failure, thrown by perform, reaches the caller.
    co_await client.perform(std::move(mutation));
}

QCoro::Task<> deleteAccount(GraphQLClient &client, bool immediate)
{
    OrvellaAPI::DeleteAccountMutation mutation;
    mutation.immediate = immediate;
    co_await client.perform(std::move(mutation));
}

} // namespace RegulationActions
