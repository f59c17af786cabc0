#pragma once

#include <QSet>
#include <QString>

// Hands out one copy of each distinct text: rows decoded together that repeat the same few
// texts (a host name, a shell, a program) then share one allocation per text instead of
// holding one each, which keeps a long list small and quick to free. Lives while a batch is
// decoded; the texts it handed out stay valid after it is gone.
class SharedTexts
{
public:
    // `text`, or the equal text handed out before.
    QString shared(const QString &text);

private:
    QSet<QString> m_texts;
};
