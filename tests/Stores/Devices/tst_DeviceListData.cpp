/*
 * Tests the plain data side of the devices screen. It covers the country centroid table, the map
 * pins that serverLocationAnnotations builds from hosts, the region that deviceMapRegion fits
 * around those pins, and the rows that DeviceListData and DeviceListItem make from host edges.
 * Helpers build host edges as JSON, so each slot sets only the fields it cares about, mostly the
 * country.
 */
#include "Stores/Devices/DeviceListData.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {

using Edge = DeviceListItem::Edge;

// Host edge with fixed extra fields; an empty hostname becomes host-<id>, and lastUsed defaults to
// 1000.
Edge host(qint64 id, const QString &country, const QString &hostname = {}, const QString &alias = {},
          double lastUsed = 1000)
{
    return Edge(QJsonObject{
        {"__typename", "Host"}, {"id", id},
        {"hostname", hostname.isEmpty() ? QStringLiteral("host-%1").arg(id) : hostname},
        {"lastLoginIP", "10.0.0.1"}, {"lastUsedTime", lastUsed}, {"lastUsedCountry", country},
        {"lastCliVersion", "0.24.3"}, {"tags", QJsonArray{"a", "b"}}, {"alias", alias},
        {"createdAt", 10.0}, {"updatedAt", 20.0}});
}

// One host per country, with ids 1, 2 and so on in the order given.
QList<Edge> hostsIn(const QStringList &countries)
{
    QList<Edge> edges;
    for (const QString &country : countries)
        edges.append(host(edges.size() + 1, country));
    return edges;
}

} // namespace

class tst_DeviceListData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void centroidTable();
    void pinsGroupByExactCode();
    void pinsOrderedByCountThenCode();
    void pinNamesPreferAliases();
    void region_data();
    void region();
    void splitRowsKeepServiceOrder();
    void itemFields();
};

void tst_DeviceListData::centroidTable()
{
    // The table's size and its extremes below pin down its contents; lookups work for lower-case
    // xk and upper-case FJ, and an unknown code gives nullopt.
    QCOMPARE(CountryCentroids::codes().size(), 139);
    QCOMPARE(CountryCentroids::find(QStringLiteral("xk")), (GeoCoordinate{42.6026, 20.9020}));
    QCOMPARE(CountryCentroids::find(QStringLiteral("FJ")), (GeoCoordinate{-17.7134, 178.0650}));
    QCOMPARE(CountryCentroids::find(QStringLiteral("ZZ")), std::nullopt);
    // The starting bounds lie outside every coordinate, so the first code replaces each of them.
    double minLat = 90, maxLat = -90, minLon = 180, maxLon = -180;
    for (const QString &code : CountryCentroids::codes()) {
        const GeoCoordinate c = *CountryCentroids::find(code);
        minLat = std::min(minLat, c.latitude);
        maxLat = std::max(maxLat, c.latitude);
        minLon = std::min(minLon, c.longitude);
        maxLon = std::max(maxLon, c.longitude);
    }
    QCOMPARE(minLat, -40.9006);
    QCOMPARE(maxLat, 64.9631);
    QCOMPARE(minLon, -106.3468);
    QCOMPARE(maxLon, 178.0650);
}

void tst_DeviceListData::pinsGroupByExactCode()
{
    // "us" and "US" are two groups at one coordinate; an empty and an unknown code pin nothing.
    const auto pins = serverLocationAnnotations(hostsIn({"us", "US", "", "ZZ"}));
    QCOMPARE(pins.size(), size_t(2));
    QCOMPARE(pins[0].countryCode, QStringLiteral("us"));
    QCOMPARE(pins[1].countryCode, QStringLiteral("US"));
    QCOMPARE(pins[0].coordinate, pins[1].coordinate);
    QCOMPARE(pins[0].hostCount, 1);
    QVERIFY(pins[0].id != pins[1].id);
}

void tst_DeviceListData::pinsOrderedByCountThenCode()
{
    HostsData hosts;
    // The counts are US 5, DE 3 and BR 3: larger counts come first and ties go by code, so BR
    // comes before DE.
    hosts.all = hostsIn({"DE", "US", "BR", "DE", "US", "BR", "US", "DE", "BR", "US", "US"});
    const auto data = DeviceListData::fromHosts(hosts);
    QStringList order;
    for (const auto &pin : data.annotations)
        order.append(QStringLiteral("%1:%2").arg(pin.countryCode).arg(pin.hostCount));
    QCOMPARE(order, QStringList({"US:5", "BR:3", "DE:3"}));
}

void tst_DeviceListData::pinNamesPreferAliases()
{
    const auto pins = serverLocationAnnotations(
        {host(1, "PT", "old-thinkpad", "Travel laptop"), host(2, "PT", "devbox-01", ""), host(3, "PT", "a", "Z")});
    // Each pin name is the host's alias when it is set and its hostname otherwise, in host order.
    QCOMPARE(pins.front().hostnames, QStringList({"Travel laptop", "devbox-01", "Z"}));
}

void tst_DeviceListData::region_data()
{
    QTest::addColumn<QStringList>("countries");
    QTest::addColumn<bool>("hasRegion");
    QTest::addColumn<double>("centerLongitude");
    QTest::addColumn<double>("latitudeSpan");
    QTest::addColumn<double>("longitudeSpan");

    // A single pin gets 20 for both spans around its own coordinate. With two or more pins, the
    // center longitude is the midpoint, and each span is the extent times 1.5, raised to at least
    // 30 and capped at 360. For US and JP the longitude extent is 138.2529 + 98.5795 = 236.8324,
    // which times 1.5 gives 355.2486, while their close latitudes are raised to 30. For CA and FJ
    // the longitude extent times 1.5 exceeds 360 and is capped.
    QTest::newRow("no known country") << QStringList{"", "ZZ"} << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("one pin") << QStringList{"JP", "JP"} << true << 138.2529 << 20.0 << 20.0;
    QTest::newRow("US and JP") << QStringList{"US", "JP"} << true << (138.2529 - 98.5795) / 2 << 30.0 << 355.2486;
    QTest::newRow("CA and FJ capped") << QStringList{"CA", "FJ"} << true << (178.0650 - 106.3468) / 2
                                      << (56.1304 + 17.7134) * 1.5 << 360.0;
    QTest::newRow("FR and DE raised") << QStringList{"FR", "DE"} << true << (2.2137 + 10.4515) / 2 << 30.0 << 30.0;
}

void tst_DeviceListData::region()
{
    QFETCH(QStringList, countries);
    QFETCH(bool, hasRegion);
    // Region fitted to the pins of one host per listed country; the center's latitude is not
    // checked.
    const auto region = deviceMapRegion(serverLocationAnnotations(hostsIn(countries)));
    QCOMPARE(region.has_value(), hasRegion);
    if (!region)
        return;
    QFETCH(double, centerLongitude);
    QFETCH(double, latitudeSpan);
    QFETCH(double, longitudeSpan);
    // A tolerance of 1e-9 absorbs floating-point error in the midpoint and span arithmetic.
    QVERIFY(qAbs(region->center.longitude - centerLongitude) < 1e-9);
    QVERIFY(qAbs(region->latitudeSpan - latitudeSpan) < 1e-9);
    QVERIFY(qAbs(region->longitudeSpan - longitudeSpan) < 1e-9);
}

void tst_DeviceListData::splitRowsKeepServiceOrder()
{
    HostsData hosts;
    hosts.active = {host(3, "DE"), host(1, "DE")};
    hosts.inactive = {host(2, "")};
    // all lists the hosts in a different order; rows follow the active and inactive lists, and
    // isActive reflects which list a row came from.
    hosts.all = {hosts.active[0], hosts.inactive[0], hosts.active[1]};
    const auto data = DeviceListData::fromHosts(hosts);
    QCOMPARE(data.active.size(), size_t(2));
    QCOMPARE(data.active[0].id, 3);
    QVERIFY(data.active[0].isActive);
    QCOMPARE(data.inactive[0].id, 2);
    QVERIFY(!data.inactive[0].isActive);
    // find looks rows up by id across both groups and returns nullptr for an unknown id.
    QCOMPARE(data.find(2)->id, 2);
    QCOMPARE(data.find(9), nullptr);
    QCOMPARE(data.deviceCount(), 3);
}

void tst_DeviceListData::itemFields()
{
    // lastUsed is given in seconds with a fraction, so 1797240360.5 s reads back as 1797240360500
    // ms.
    const auto item = DeviceListItem::fromEdge(host(5, "de", "box", "", 1797240360.5), true);
    // With no alias the display name is the hostname; tags are joined with a comma and a space,
    // and the country keeps its case.
    QCOMPARE(item.displayName(), QStringLiteral("box"));
    QCOMPARE(item.tagsText(), QStringLiteral("a, b"));
    QCOMPARE(item.country, QStringLiteral("de"));
    QCOMPARE(item.lastUsed.toMSecsSinceEpoch(), qint64(1797240360500));
    // An alias, when set, takes precedence over the hostname.
    QCOMPARE(DeviceListItem::fromEdge(host(6, "", "box", "Alias"), false).displayName(), QStringLiteral("Alias"));
}

QTEST_GUILESS_MAIN(tst_DeviceListData)
#include "tst_DeviceListData.moc"
