/*
 * Runs each named operation check against a local service double. Checks from four parts are
 * merged into one list, sorted by index, and each check becomes a data row. Every row gets a fresh
 * double and a NetworkService aimed at it.
 */
#include "OperationChecks.h"

#include <algorithm>

using namespace OperationChecks;

namespace {

std::vector<NamedCheck> allChecks()
{
    std::vector<NamedCheck> checks;
    for (auto part : {part0, part1, part2, part3}) {
        const std::vector<NamedCheck> some = part();
        checks.insert(checks.end(), some.begin(), some.end());
    }
    // Rows follow each check's index rather than the order in which the parts supply them.
    std::sort(checks.begin(), checks.end(), [](const NamedCheck &a, const NamedCheck &b) { return a.index < b.index; });
    return checks;
}

const std::vector<NamedCheck> checks = allChecks();

} // namespace

class tst_OperationsAgainstServiceDouble : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ServiceDouble> m_double;
    std::unique_ptr<NetworkService> m_service;

private Q_SLOTS:
    void init()
    {
        m_double = std::make_unique<ServiceDouble>();
        // Port 0 leaves the choice of port to the system, and baseUrl then reports the port in
        // use.
        QVERIFY(m_double->listen(0));
        m_double->setFixtureDirectory(QStringLiteral(ORVELLA_GRAPHQL_FIXTURES));
        m_service = std::make_unique<NetworkService>([] { return std::optional<QString>(QStringLiteral("tok")); },
                                                     m_double->baseUrl());
    }

    void cleanup()
    {
        // The service is released first so it never outlives the double it points at.
        m_service.reset();
        m_double.reset();
    }

    void everyOperation_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < checks.size(); ++i)
            QTest::newRow(checks[i].name.data()) << int(i);
    }

    void everyOperation()
    {
        QFETCH(int, index);
        checks[index].check(m_service.get(), m_double.get());
    }
};

QTEST_GUILESS_MAIN(tst_OperationsAgainstServiceDouble)
#include "tst_OperationsAgainstServiceDouble.moc"
