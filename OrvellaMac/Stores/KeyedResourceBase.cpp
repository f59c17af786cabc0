/*
 * Defines the base's constructor and destructor; the moc include compiles its keyChanged signal.
 */
#include "KeyedResourceBase.h"

KeyedResourceBase::KeyedResourceBase(QObject *parent)
    : QObject(parent)
{
}

KeyedResourceBase::~KeyedResourceBase() = default;

#include "moc_KeyedResourceBase.cpp"
