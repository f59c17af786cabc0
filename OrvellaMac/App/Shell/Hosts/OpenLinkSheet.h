#pragma once

#include "App/Navigation/MacNavigator.h"
#include "UI/SheetDialog.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The sheet that opens a pasted link (of the service's web site or of the orvella scheme) at
// its place in the application, exactly as if the link had been opened with it. An unusable
// link keeps the sheet open with an error under the field. Shown by the sheet host.
class OpenLinkSheet : public SheetDialog
{
    Q_OBJECT

public:
    using NavigatorFactory = std::function<MacNavigator()>;

    explicit OpenLinkSheet(NavigatorFactory navigator, QWidget *parent = nullptr);

    bool isInvalid() const { return m_isInvalid; }
    // The "Open" action, also run by Return in the field.
    void openLink();

private:
    void setInvalid(bool invalid);
    void textChanged();

    NavigatorFactory m_navigator;
    QLineEdit *m_field;
    QLabel *m_footer;
    QPushButton *m_openButton;
    bool m_isInvalid = false;
};
