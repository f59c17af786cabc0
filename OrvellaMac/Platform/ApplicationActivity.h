#pragma once

#include <QObject>

// Tells when the application becomes active (a window of it gets the focus) and when it
// stops being active. The store layer listens to it without knowing the GUI; the application
// gives the implementation over the GUI application's state, tests a double they drive.
class ApplicationActivity : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void becameActive();
    void resignedActive();
};
