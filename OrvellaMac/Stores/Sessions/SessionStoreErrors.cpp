/*
 * Builds the translated error that session stores throw when they lack a user id.
 */
#include "SessionStoreErrors.h"

#include <QCoreApplication>

StoreError missingUserError()
{
    return StoreError(QCoreApplication::translate("SessionStores", "No user information available."),
                      StoreError::Kind::Other);
}
