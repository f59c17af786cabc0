#pragma once

#include <QStringList>

struct fido_dev;

// Finds the FIDO2 security keys present and readies one before it is opened. The base class
// looks at the computer's HID devices through libfido2; tests put a software key in their place.
// The authenticator owns it and calls it on its worker threads only.
class SecurityKeyDevices
{
public:
    virtual ~SecurityKeyDevices() = default;

    // The paths of the keys present, in libfido2's order; blocks briefly.
    virtual QStringList paths();
    // Called with a new device before it is opened at one of those paths.
    virtual void prepare(fido_dev *device);
};
