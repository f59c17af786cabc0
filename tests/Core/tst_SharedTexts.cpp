#include "Core/SharedTexts.h"

#include <QTest>

#include <memory>

class tst_SharedTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void equalTextsShareOneCopy();
    void textsOutliveTheirPool();
};

void tst_SharedTexts::equalTextsShareOneCopy()
{
    SharedTexts texts;
    // Built at run time, so that each is an allocation of its own.
    const QString first = texts.shared(QStringLiteral("maya-") + QStringLiteral("mbp"));
    const QString second = texts.shared(QStringLiteral("maya-mb") + QStringLiteral("p"));
    const QString other = texts.shared(QStringLiteral("devbox-") + QStringLiteral("01"));
    QCOMPARE(second, QStringLiteral("maya-mbp"));
    QCOMPARE(second.constData(), first.constData());
    QCOMPARE(other, QStringLiteral("devbox-01"));
    QVERIFY(other.constData() != first.constData());
    // An empty text stays what it was: a null text is not made empty, nor the other way round.
    QVERIFY(texts.shared(QString()).isNull());
    QVERIFY(!texts.shared(QStringLiteral("")).isNull());
}

void tst_SharedTexts::textsOutliveTheirPool()
{
    QString kept;
    {
        auto texts = std::make_unique<SharedTexts>();
        kept = texts->shared(QString::number(918442));
    }
    QCOMPARE(kept, QStringLiteral("918442"));
}

QTEST_GUILESS_MAIN(tst_SharedTexts)
#include "tst_SharedTexts.moc"
