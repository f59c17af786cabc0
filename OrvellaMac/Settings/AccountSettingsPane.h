#pragma once

#include <QWidget>

#include <functional>

class SignedInSettingsPane;
struct SettingsContext;

// A Settings pane that shows account data: the signed-in gate fills it at the pane's fixed
// height, builds the pane's content for the signed-in user's id, and its "Open Orvella" brings
// the main window forward. The Settings window owns the pane.
class AccountSettingsPane : public QWidget
{
    Q_OBJECT

public:
    SignedInSettingsPane *gate() const { return m_gate; }

protected:
    using Content = std::function<QWidget *(qint64 userId, QWidget *parent)>;

    AccountSettingsPane(SettingsContext &context, int height, Content content, QWidget *parent);

private:
    SignedInSettingsPane *m_gate;
};
