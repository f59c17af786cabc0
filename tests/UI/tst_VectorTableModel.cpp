/*
 * Tests VectorTableModel, a table model over a vector of items whose columns are described by
 * TableColumn entries, and ClockedTableModel, which adds a clock that its columns read. hostsModel
 * builds a two-column model over Host values with a row-level role for the id. Each test drives
 * that model through setItems, appendItems, setFlags or headerData, while a
 * QAbstractItemModelTester checks that the model follows Qt's item model rules. TitleTranslator
 * answers lookups in two contexts, to show which context header titles are translated in first.
 */
#include "UI/ClockedTableModel.h"
#include "UI/VectorTableModel.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace VectorTableModelTests {

// One row of the test model. name defaults to empty and commands to 0, so hosts can be built from
// just an id and a name.
struct Host
{
    qint64 id = 0;
    QString name;
    int commands = 0;
};

// A custom role answered by the row role rather than by any column.
constexpr int IdRole = Qt::UserRole + 1;

std::unique_ptr<VectorTableModel<Host>> hostsModel()
{
    // Each column gives an id and an untranslated title, then display, alignment, sort and tooltip
    // functions in that order. The name column leaves alignment and sort empty, and the commands
    // column has no tooltip.
    std::vector<TableColumn<Host>> columns{
        {QStringLiteral("name"), "Host", [](const Host &host) { return QVariant(host.name); }, {}, {},
         [](const Host &host) { return QVariant(QStringLiteral("Host %1").arg(host.id)); }},
        {QStringLiteral("commands"), "Commands", [](const Host &host) { return QVariant(QString::number(host.commands)); },
         Qt::AlignRight | Qt::AlignVCenter, [](const Host &host) { return QVariant(host.commands); }},
    };
    // The context string is the translation context for the column titles, as the header test
    // below relies on.
    auto model = std::make_unique<VectorTableModel<Host>>("tst_VectorTableModel", std::move(columns));
    // The row role answers IdRole with the host's id in every column, and returns an empty
    // QVariant for any other role.
    model->setRowRole([](const Host &host, int role) { return role == IdRole ? QVariant(host.id) : QVariant(); });
    return model;
}

// Translates "Host" in the test model's own context and "Commands" among the shared words.
class TitleTranslator : public QTranslator
{
public:
    // Reports itself as non-empty, since it loads no file but still answers lookups.
    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Looks up by context and source joined with a slash, for example
        // tst_VectorTableModel/Host. Any other key returns an empty string, which means no
        // translation.
        const QByteArray key = QByteArray(context) + '/' + source;
        if (key == "tst_VectorTableModel/Host")
            return QStringLiteral("ホスト");
        // SharedVocabulary translates both titles. So column 0 reading the model-context
        // translation shows that the model's own context is tried first.
        if (key == "SharedVocabulary/Commands" || key == "SharedVocabulary/Host")
            return QStringLiteral("shared %1").arg(QLatin1String(source));
        return {};
    }
};

class tst_VectorTableModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void columnsDescribeTheCells_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("display") << 0 << int(Qt::DisplayRole) << QVariant(QStringLiteral("devbox"));
        QTest::newRow("tooltip") << 0 << int(Qt::ToolTipRole) << QVariant(QStringLiteral("Host 7"));
        QTest::newRow("no tooltip") << 1 << int(Qt::ToolTipRole) << QVariant();
        QTest::newRow("alignment") << 1 << int(Qt::TextAlignmentRole) << QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
        QTest::newRow("no alignment") << 0 << int(Qt::TextAlignmentRole) << QVariant();
        // Column 1 sorts by the int its sort function returns. Column 0 has no sort function and
        // sorts by its display value.
        QTest::newRow("sort value") << 1 << VectorTableModelBase::SortRole << QVariant(1200);
        QTest::newRow("sort by display") << 0 << VectorTableModelBase::SortRole << QVariant(QStringLiteral("devbox"));
        // IdRole comes from the row role in any column, here column 1.
        QTest::newRow("row role") << 1 << IdRole << QVariant(qint64(7));
    }

    void columnsDescribeTheCells()
    {
        QFETCH(int, column);
        QFETCH(int, role);
        QFETCH(QVariant, expected);
        auto model = hostsModel();
        // The tester checks the model's signals and indexes against Qt's rules while the test
        // changes the model.
        QAbstractItemModelTester tester(model.get());
        model->setItems({Host{7, QStringLiteral("devbox"), 1200}});
        QCOMPARE(model->index(0, column).data(role), expected);
        // With no translator installed, the header is the untranslated title.
        QCOMPARE(model->headerData(1, Qt::Horizontal, Qt::DisplayRole), QVariant(QStringLiteral("Commands")));
        QCOMPARE(model->columnIds(), (QStringList{QStringLiteral("name"), QStringLiteral("commands")}));
    }

    void headersTranslateInTheirContextFirst_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the model's own word") << 0 << QStringLiteral("ホスト");
        QTest::newRow("a shared word") << 1 << QStringLiteral("shared Commands");
    }

    // A title the model's context translates keeps that translation even where the shared words
    // have one too; any other title reads as the shared words translate it.
    void headersTranslateInTheirContextFirst()
    {
        QFETCH(int, column);
        QFETCH(QString, expected);
        TitleTranslator translator;
        // headerData is read while the translator is installed. The translator is removed before
        // QCOMPARE, which returns from the test on failure, so it never stays installed for later
        // tests.
        QCoreApplication::installTranslator(&translator);
        auto model = hostsModel();
        const QString title = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(title, expected);
    }

    // A next page adds rows below the shown ones without a reset, so the user's selection stays.
    void appendingKeepsTheSelection()
    {
        auto model = hostsModel();
        QAbstractItemModelTester tester(model.get());
        model->setItems({Host{1, QStringLiteral("a")}, Host{2, QStringLiteral("b")}});
        QItemSelectionModel selection(model.get());
        // Selects the whole second row, the host with id 2.
        selection.select(model->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);

        model->appendItems({Host{3, QStringLiteral("c")}, Host{4, QStringLiteral("d")}});
        QCOMPARE(resets.size(), 0);
        QCOMPARE(inserted.size(), 1);
        // The rowsInserted arguments are parent, first and last, so the new rows are 2 to 3.
        QCOMPARE(inserted.first().at(1).toInt(), 2);
        QCOMPARE(inserted.first().at(2).toInt(), 3);
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(selection.selectedRows().size(), 1);
        QCOMPARE(selection.selectedRows().first().data(IdRole).toLongLong(), 2);

        // Appending an empty list emits no rowsInserted.
        model->appendItems({});
        QCOMPARE(inserted.size(), 1);
        // setItems replaces all items with a model reset, unlike appendItems.
        model->setItems({Host{9, QStringLiteral("z")}});
        QCOMPARE(resets.size(), 1);
        // rowWhere returns the row of an item that matches, or nullopt when none does. Host 2 went
        // away with the reset.
        QCOMPARE(model->rowWhere([](const Host &host) { return host.id == 9; }), std::optional(0));
        QCOMPARE(model->rowWhere([](const Host &host) { return host.id == 2; }), std::nullopt);
    }

    void flagsComeFromTheItem()
    {
        auto model = hostsModel();
        QAbstractItemModelTester tester(model.get());
        // A negative id gives a row that is enabled but not selectable.
        model->setFlags([](const Host &host) {
            return host.id < 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        });
        model->setItems({Host{-1, QStringLiteral("Active")}, Host{5, QStringLiteral("e")}});
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsSelectable));
        // The flags apply to every column of a row, here column 1.
        QVERIFY(model->flags(model->index(1, 1)) & Qt::ItemIsSelectable);
    }

    // Columns that read "now" through the model see the clock a test gives, else the system's.
    void clockedColumnsReadTheModelsClock()
    {
        using Model = ClockedTableModel<Host>;
        // Builds a ClockedTableModel whose single column shows the model's now().
        const auto make = [](Model::Clock clock) {
            // The column reaches the model the way the screens' columns do: through a pointer set
            // once the model is built.
            auto built = std::make_shared<const Model *>(nullptr);
            // The column captures the shared pointer by value, so the pointer outlives make. It
            // stays null until set below, so the column must not be read before then.
            std::vector<TableColumn<Host>> columns{
                {QStringLiteral("seen"), "Seen", [built](const Host &) { return QVariant((*built)->now()); }}};
            auto model = std::make_unique<Model>("tst_VectorTableModel", std::move(columns), std::move(clock), nullptr);
            *built = model.get();
            model->setItems({Host{1, QStringLiteral("devbox")}});
            return model;
        };
        // A fixed UTC time that the first model's clock returns on every call.
        const QDateTime fixed(QDate(2026, 3, 1), QTime(9, 30), Qt::UTC);
        auto fixedModel = make([fixed] { return fixed; });
        QAbstractItemModelTester fixedTester(fixedModel.get());
        QCOMPARE(fixedModel->index(0, 0).data().toDateTime(), fixed);

        // An empty clock makes now() read the system clock, so the value must fall between two
        // readings taken around the cell read.
        auto systemModel = make({});
        QAbstractItemModelTester systemTester(systemModel.get());
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime seen = systemModel->index(0, 0).data().toDateTime();
        QVERIFY(seen >= before && seen <= QDateTime::currentDateTime());
    }
};

} // namespace VectorTableModelTests

using VectorTableModelTests::tst_VectorTableModel;
// The using declaration lets QTEST_MAIN, expanded outside the namespace, name the test class.
QTEST_MAIN(tst_VectorTableModel)
#include "tst_VectorTableModel.moc"
