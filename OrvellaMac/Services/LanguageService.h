#pragma once

#include <QObject>
#include <QString>

class UserDefaults;

// The language the interface is shown in, kept under "selectedLanguage" ("en" when nothing is
// stored). The service container owns the one instance; the scene environment turns it into
// the locale and translator of every window.
class LanguageService : public QObject
{
    Q_OBJECT

public:
    explicit LanguageService(UserDefaults &defaults, QObject *parent = nullptr);

    // Read from the store on every call: a code written by another process is seen at once.
    QString selectedLanguage() const;
    // Stores the code and notifies, also when it is the current one.
    void setSelectedLanguage(const QString &code);

    // The locale name of a language code: "zh" is shown as simplified Chinese, every other
    // code is used unchanged.
    static QString localeName(const QString &code);

Q_SIGNALS:
    void selectedLanguageChanged();

private:
    UserDefaults &m_defaults;
};
