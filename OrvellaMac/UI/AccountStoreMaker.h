#pragma once

#include "App/Model/AppServices.h"
#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Services/KeychainService.h"
#include "Services/NetworkService.h"

#include <functional>

// How a screen's factory makes a feature store for the signed-in account: on the service's
// network client, with the user id read once, when the store registry makes the store.
template<typename Store>
std::function<Store *()> accountStoreMaker(MacEnvironment &environment)
{
    AppServices *services = &environment.model().services();
    return [services] { return new Store(services->network(), services->keychain().getUserId()); };
}
