#pragma once

#include <QObject>

// The change signal of KeyedResource<Key, Value>, which as a template cannot declare it.
class KeyedResourceBase : public QObject
{
    Q_OBJECT

public:
    ~KeyedResourceBase() override;

Q_SIGNALS:
    // The current key changed; current() now gives another resource.
    void keyChanged();

protected:
    explicit KeyedResourceBase(QObject *parent);
};
