/*
 * Checks assignProperty through a small Holder whose setter hands it the object, the stored
 * optional, the new value and the change signal. Each row replays a list of writes, with NaN
 * written as an empty optional, and QSignalSpy counts how often valueChanged fired. The row's held
 * column then gives the value Holder ends with.
 */
#include "Core/PropertyChange.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {

class Holder : public QObject
{
    Q_OBJECT

public:
    const std::optional<double> &value() const { return m_value; }
    void setValue(std::optional<double> value) { assignProperty(this, m_value, std::move(value), &Holder::valueChanged); }

Q_SIGNALS:
    void valueChanged();

private:
    std::optional<double> m_value;
};

} // namespace

// The change-only setter: a write is announced exactly when it changes the held value.
class tst_PropertyChange : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void announcesOnlyRealChanges_data();
    void announcesOnlyRealChanges();
};

void tst_PropertyChange::announcesOnlyRealChanges_data()
{
    QTest::addColumn<QList<double>>("writes"); // NaN stands for "no value"
    QTest::addColumn<int>("announced");
    QTest::addColumn<double>("held");

    const double none = qQNaN();
    // Writing an empty value over an empty one changes nothing, so no signal fires.
    QTest::newRow("none to none") << QList<double>{none} << 0 << none;
    QTest::newRow("none to a value") << QList<double>{2.5} << 1 << 2.5;
    QTest::newRow("the same value twice") << QList<double>{2.5, 2.5} << 1 << 2.5;
    // Clearing a held value is a change and counts as the second announcement.
    QTest::newRow("a value, then none") << QList<double>{2.5, none} << 2 << none;
    // 0.0 over an empty optional is a change, the second 0.0 is not, and 1.0 is, giving 2.
    QTest::newRow("zero is a value") << QList<double>{0.0, 0.0, 1.0} << 2 << 1.0;
}

void tst_PropertyChange::announcesOnlyRealChanges()
{
    QFETCH(QList<double>, writes);
    QFETCH(int, announced);
    QFETCH(double, held);

    Holder holder;
    QSignalSpy changed(&holder, &Holder::valueChanged);
    for (const double write : writes)
        holder.setValue(qIsNaN(write) ? std::nullopt : std::optional<double>(write));

    QCOMPARE(changed.count(), announced);
    // A NaN in held means the optional must end up empty.
    QCOMPARE(holder.value().has_value(), !qIsNaN(held));
    if (holder.value())
        QCOMPARE(*holder.value(), held);
}

QTEST_APPLESS_MAIN(tst_PropertyChange)
#include "tst_PropertyChange.moc"
