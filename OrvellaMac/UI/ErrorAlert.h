#pragma once

#include "PresentedError.h"

#include <QObject>
#include <QPointer>

#include <QCoroTask>

#include <functional>
#include <optional>

#include <QMessageBox>
class QWidget;
class StoreMutations;

// The standard error alert: window-modal over `parent`, titled with the error's title, its
// message as plain text, one "OK" button. `onClosed` runs however the alert is closed. The
// alert deletes itself once closed.
QMessageBox *showErrorAlert(QWidget *parent, const PresentedError &error, std::function<void()> onClosed = {});

// Gives an alert the width of the desktop's usual message boxes (about 60 characters of its
// text), wider until no path or link in its message is broken across lines, as far as Qt lets
// a message box grow on the screen: Qt sizes a message box by its short title and wraps the
// message below into a narrow column. Call once its texts are set.
void fitAlertWidth(QMessageBox *box);

// Awaits a store action started for a screen; a failure other than a cancellation shows the
// standard error alert titled `title` over `parent`, while `parent` lives. Gives whether the
// action succeeded; never throws.
QCoro::Task<bool> alertOnFailure(QCoro::Task<> action, QWidget *parent, QString title);

// Shows a store's failed action: while the store holds an error, the alert shows it under the
// screen's title; closing the alert clears the store's error. The screen owns one per failure
// property and calls sync() whenever that property changes.
class StoreErrorAlert : public QObject
{
    Q_OBJECT

public:
    using Read = std::function<std::optional<StoreError>()>;
    using Clear = std::function<void()>;

    StoreErrorAlert(QWidget *host, QString title, Read read, Clear clear);
    // Bound to a store's mutations: shows their error as it changes and clears it when closed.
    StoreErrorAlert(QWidget *host, QString title, StoreMutations &mutations);

    // The value the alert shows now; the title is resolved at each read.
    std::optional<PresentedError> presentedError() const;
    // Writing none clears the store's error; writing a value is ignored.
    void setPresentedError(const std::optional<PresentedError> &error);

    void sync();
    QMessageBox *alert() const { return m_alert; }

private:
    QPointer<QWidget> m_host;
    QString m_title;
    Read m_read;
    Clear m_clear;
    QPointer<QMessageBox> m_alert;
    QUuid m_shownId;
};
