#pragma once

#include <QMultiHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <utility>
#include <vector>

// A translator that wraps every text it translates in ⟦ ⟧, so a test can tell a text that went
// through the translation from one that did not. Given a catalogue (.ts), it wraps only the texts
// the catalogue holds under the same context, so a text looked up in another context than the
// one it was extracted in stays bare as well.
class PseudoTranslator : public QTranslator
{
public:
    static constexpr QChar open = QChar(0x27E6);
    static constexpr QChar close = QChar(0x27E7);

    PseudoTranslator() = default;
    // Reads the catalogue's context and source pairs; false when it cannot be read.
    bool loadCatalogue(const QString &tsPath);

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;

    static bool isWrapped(QStringView text) { return text.contains(open); }

    // The catalogue's contexts holding a source that reads as `shown` once its placeholders
    // are filled in (mnemonic ampersands aside): where a bare text would have found its
    // translation, had it been looked up there.
    QStringList contextsOf(const QString &shown) const;

private:
    void addSource(const QString &context, const QString &source);

    QSet<QString> m_known;
    QMultiHash<QString, QString> m_contexts; // plain source -> context
    std::vector<std::pair<QRegularExpression, QString>> m_patterns; // sources with placeholders
    bool m_restricted = false;
};
