#pragma once

#include <QObject>

// Lets Tab and Shift+Tab leave every table and list of the application for the next control,
// as on the desktop, instead of walking the cells: an application-wide filter that turns off an
// item view's tab navigation when the view is first polished. The arrow keys still move between
// cells. Owned by the application object.
class TableTabNavigation : public QObject
{
    Q_OBJECT

public:
    // Installs the filter on the application, once however often it is called. Views polished
    // before then keep their setting.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
