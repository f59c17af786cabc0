#include "InterfaceTranslation.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "Services/LanguageService.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString catalogueFolder = QStringLiteral(":/i18n");
const QString separator = QStringLiteral("_");

std::unique_ptr<QTranslator> loaded(const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, separator, folder))
        return nullptr;
    return translator;
}

} // namespace

InterfaceTranslation::InterfaceTranslation() = default;

InterfaceTranslation::~InterfaceTranslation()
{
    // The translators remove themselves from the application as they go.
    QObject::disconnect(m_following);
}

void InterfaceTranslation::follow(const MacEnvironment &environment)
{
    QObject::disconnect(m_following);
    apply(environment.locale());
    LanguageService &language = environment.model().services().language();
    m_following = QObject::connect(&language, &LanguageService::selectedLanguageChanged, &language,
                                   [this, &environment] { apply(environment.locale()); });
}

void InterfaceTranslation::apply(const QLocale &locale)
{
    QLocale::setDefault(locale);
    // Widgets keep the locale they were made with, and hand it to the children made under
    // them: the application's locale event gives every window, and what a rebuild makes in it,
    // the new one. Sent before the translators change, whose event starts the rebuilds.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        QEvent localeChange(QEvent::LocaleChange);
        QCoreApplication::sendEvent(application, &localeChange);
    }
    std::unique_ptr<QTranslator> application = loaded(locale, QStringLiteral("orvella"), catalogueFolder);
    // Qt's texts only beside ours: an English interface keeps English standard dialogs even on
    // a system whose own language is another.
    std::unique_ptr<QTranslator> qt;
    if (application)
        qt = loaded(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_application)
        QCoreApplication::removeTranslator(m_application.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    m_application = std::move(application);
    m_qt = std::move(qt);
    if (m_qt)
        QCoreApplication::installTranslator(m_qt.get());
    if (m_application)
        QCoreApplication::installTranslator(m_application.get());
}
