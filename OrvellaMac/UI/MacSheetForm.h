#pragma once

#include "SheetDialog.h"

#include <QCoroTask>

#include <functional>
#include <optional>
#include <stop_token>

class BusyIndicator;
class QLabel;
class QPushButton;

// The scaffold of every form sheet: a heading, the caller's form, "Cancel" and a confirm button
// that runs the caller's action while the sheet shows it is busy. The caller owns busy state,
// validity and closing on success. "Cancel" while the action runs asks the action to stop
// before closing, so a running action is never silently dropped, and so does destroying the sheet
// (its window closed under it); Escape and the window's close button do nothing while busy.
// The caller hands the titles as functions that translate them, so they follow a change of the
// interface language while the sheet is open.
class MacSheetForm : public SheetDialog
{
    Q_OBJECT

public:
    // The confirm action; it gets a token that "Cancel" stops.
    using Confirm = std::function<QCoro::Task<>(std::stop_token)>;
    // A text in the current language, asked again on every language change.
    using Text = std::function<QString()>;

    MacSheetForm(Text title, Text confirmTitle, QWidget *form, Confirm onConfirm, QWidget *parent = nullptr);
    ~MacSheetForm() override;

    void setBusy(bool busy);
    void setCanConfirm(bool canConfirm);
    bool isBusy() const { return m_isBusy; }

    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }
    BusyIndicator *busyIndicator() const { return m_busyIndicator; }
    QWidget *form() const { return m_form; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void startConfirm();
    void cancel();
    void updateControls();

    QWidget *m_form;
    Confirm m_onConfirm;
    QLabel *m_heading;
    QPushButton *m_cancel;
    QPushButton *m_confirm;
    BusyIndicator *m_busyIndicator;
    std::optional<std::stop_source> m_running;
    bool m_isBusy = false;
    bool m_canConfirm = true;
    bool m_cancelling = false;
};
