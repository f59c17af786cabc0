#pragma once

#include <QCoreApplication>
#include <QString>

// The words every screen shares (column titles, states, units, common actions), each asked in one
// translation context so that a word is translated once and reads the same everywhere. A word
// that means something else in one place keeps a text of its own there. Static; owns nothing.
class SharedVocabulary
{
    Q_DECLARE_TR_FUNCTIONS(SharedVocabulary)

public:
    // The translation context of these words, for column tables that name their titles with
    // QT_TRANSLATE_NOOP: a table's header not translated in its model's own context is looked up here.
    static constexpr const char *context = "SharedVocabulary";

    static QString cost();
    static QString tokens();
    static QString duration();
    static QString status();
    static QString name();
    static QString noData();
    static QString cancel();
    static QString copy();
    static QString copyCommand();
    static QString copyLink();
    static QString openInNewWindow();
    static QString done();
    static QString failed();
    static QString unknown();
    static QString details();
    static QString description();

    // `source` translated in the shared context.
    static QString translate(const char *source);
};
