#pragma once

#include <QAbstractItemModelTester>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;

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
