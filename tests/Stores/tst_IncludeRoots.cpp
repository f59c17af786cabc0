#include <QTest>

// What the include roots of a feature store's library let it see: the base store types and its
// own folder, and not another feature's folder it does not link (the sessions store here), so
// such an include fails to compile instead of passing unnoticed. This test links the dotfiles
// store alone; it must not be batched with tests that link more.
namespace IncludeRootsTests {

// __has_include works only in a preprocessing directive.
#if __has_include("Stores/StoreError.h")
constexpr bool seesBaseStores = true;
#else
constexpr bool seesBaseStores = false;
#endif
#if __has_include("Stores/Dotfiles/DotfilesStore.h")
constexpr bool seesOwnFeature = true;
#else
constexpr bool seesOwnFeature = false;
#endif
#if __has_include("Stores/Sessions/SessionsStore.h")
constexpr bool seesUnlinkedFeature = true;
#else
constexpr bool seesUnlinkedFeature = false;
#endif
#if __has_include("UI/Palette.h")
constexpr bool seesUnlinkedLayerAbove = true;
#else
constexpr bool seesUnlinkedLayerAbove = false;
#endif

} // namespace IncludeRootsTests

class tst_IncludeRoots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void featureStoreSeesOnlyWhatItLinks()
    {
        QVERIFY(IncludeRootsTests::seesBaseStores);
        QVERIFY(IncludeRootsTests::seesOwnFeature);
        QVERIFY(!IncludeRootsTests::seesUnlinkedFeature);
        QVERIFY(!IncludeRootsTests::seesUnlinkedLayerAbove);
    }
};

QTEST_MAIN(tst_IncludeRoots)
#include "tst_IncludeRoots.moc"
