#pragma once

#include <QObject>

// Whether the system asks applications to use fewer resources. The application owns one
// implementation (PowerProfileMonitor on Linux) and hands it to the views that hold back
// background work; tests use a settable one.
class ResourceUsagePreference : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool prefersReducedResources() const = 0;

Q_SIGNALS:
    void prefersReducedResourcesChanged();
};

// A preference whose value is set by hand (tests, and platforms without a reader).
class FixedResourceUsagePreference : public ResourceUsagePreference
{
    Q_OBJECT

public:
    explicit FixedResourceUsagePreference(bool reduced = false, QObject *parent = nullptr)
        : ResourceUsagePreference(parent)
        , m_reduced(reduced)
    {
    }

    bool prefersReducedResources() const override { return m_reduced; }
    void setPrefersReducedResources(bool reduced)
    {
        if (reduced == m_reduced)
            return;
        m_reduced = reduced;
        Q_EMIT prefersReducedResourcesChanged();
    }

private:
    bool m_reduced;
};
