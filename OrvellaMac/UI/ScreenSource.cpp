/*
 * Holds the one resource through a QPointer, so current() reads null after it is destroyed.
 */
#include "ScreenSource.h"

#include "Stores/LoadableResourceBase.h"

ScreenSource::ScreenSource(LoadableResourceBase &resource)
    : m_current([weak = QPointer<LoadableResourceBase>(&resource)]() -> LoadableResourceBase * { return weak.data(); })
{
}
