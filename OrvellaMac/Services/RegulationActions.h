#pragma once

#include "RegulationChallenge.h"

#include <QCoroTask>
#include <QString>

class GraphQLClient;

// The two answers the regulation sheet can send: a confirmation of the user's employment level
// for a challenge, and a request to delete the account.
namespace RegulationActions {

// ConfirmRegulationChallengeMutation with the challenge, the time-zone and locale identifiers
// and the platform; throws what the mutation runner throws.
QCoro::Task<> confirmRegulationChallenge(GraphQLClient &client, RegulationChallenge challenge, QString timeZoneId,
                                         QString localeId, ClientPlatform platform);

// DeleteAccountMutation; `immediate` is always sent, false included.
QCoro::Task<> deleteAccount(GraphQLClient &client, bool immediate);

} // namespace RegulationActions
