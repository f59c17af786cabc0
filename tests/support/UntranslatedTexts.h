#pragma once

#include <QAbstractItemModelTester>
#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;

// Every string value of the double's fixture files, trimmed (type names left out): what the
// service says is data, not the client's text.
QSet<QString> fixtureStrings(const QString &fixtureDirectory);

// Finds the fixed texts of a screen that did not go through the translation while a
// PseudoTranslator is installed: visible labels, buttons, actions (their menus' too) and column
// headers whose words are neither wrapped nor data. Data is every string of the service
// double's fixtures, plus the names that stay as they are in every language. Attaches a
// QAbstractItemModelTester to each item model it reads.
class UntranslatedTexts
{
public:
    explicit UntranslatedTexts(const QString &fixtureDirectory);

    // Texts that read as data too (names, hosts, paths the test itself made).
    void addData(const QStringList &texts);

    // "what: text" for each offending text under `root`; empty when all are translated.
    QStringList under(QWidget *root);

private:
    void check(const QString &what, const QString &text, QStringList &faults) const;
    void checkHeaders(QWidget *root, QStringList &faults);

    QStringList m_data;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};
