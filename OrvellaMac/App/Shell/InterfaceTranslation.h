#pragma once

#include <QMetaObject>

#include <memory>

class MacEnvironment;
class QLocale;
class QTranslator;

// The translators of the interface language: the application's own catalogue (embedded under
// ":/i18n") and Qt's for its standard dialogs and menus. Applying a locale replaces both, which
// sends every widget a LanguageChange; English, the source language, has no catalogue.
class InterfaceTranslation
{
public:
    InterfaceTranslation();
    ~InterfaceTranslation();
    InterfaceTranslation(const InterfaceTranslation &) = delete;
    InterfaceTranslation &operator=(const InterfaceTranslation &) = delete;

    // Also makes the locale the default one, so numbers and dates follow it.
    void apply(const QLocale &locale);

    // Applies the environment's locale now and again whenever the chosen language changes.
    void follow(const MacEnvironment &environment);

private:
    std::unique_ptr<QTranslator> m_application;
    std::unique_ptr<QTranslator> m_qt;
    QMetaObject::Connection m_following;
};
