#pragma once

#include <QSet>
#include <QString>
#include <QTranslator>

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

private:
    QSet<QString> m_known;
    bool m_restricted = false;
};
