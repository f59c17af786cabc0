#pragma once

#include "StoreError.h"

#include <QObject>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <stop_token>

// Whether a store's save is running and how the last one failed, which the screen's error alert
// shows and clears. A store that saves a form owns one and runs its saves through it.
class StoreSave : public QObject
{
    Q_OBJECT

public:
    using Send = std::function<QCoro::Task<>(std::stop_token stop)>;
    using Then = std::function<QCoro::Task<>()>;

    explicit StoreSave(QObject *parent = nullptr);

    bool isSaving() const { return m_isSaving; }
    const std::optional<StoreError> &error() const { return m_error; }
    // Views clear the error once they have shown it.
    void setError(const std::optional<StoreError> &error);

    // Marks the save running before anything is sent, then sends. A failure lands in error()
    // (a cancelled save is no failure) and gives false; a success runs `then` (the reload)
    // before the save stops running, and gives true. Once this object is gone (with its
    // store), nothing more is touched.
    QCoro::Task<bool> run(Send send, std::stop_token stop, Then then);

Q_SIGNALS:
    void isSavingChanged();
    void errorChanged();

private:
    void setIsSaving(bool saving);

    bool m_isSaving = false;
    std::optional<StoreError> m_error;
};
