#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

class QSettings;

// The user-defaults store: small preferences of this user on this machine, kept in QSettings
// (organization and application "Orvella") under the keys the features name. The application
// owns one instance and hands it to whoever reads or writes a key; tests give it a file of
// their own.
class UserDefaults : public QObject
{
    Q_OBJECT

public:
    explicit UserDefaults(QObject *parent = nullptr);
    // A store kept in the INI file at filePath (tests, and nothing else).
    explicit UserDefaults(const QString &filePath, QObject *parent = nullptr);
    ~UserDefaults() override;

    bool contains(const QString &key) const;
    QVariant value(const QString &key, const QVariant &defaultValue = {}) const;
    bool boolValue(const QString &key, bool defaultValue) const;
    QString stringValue(const QString &key, const QString &defaultValue = {}) const;
    qint64 integerValue(const QString &key, qint64 defaultValue) const;

    // Stores the value; valueChanged is emitted only when the stored value really changes.
    void setValue(const QString &key, const QVariant &value);
    void remove(const QString &key);

Q_SIGNALS:
    void valueChanged(const QString &key);

private:
    std::unique_ptr<QSettings> m_settings;
};
