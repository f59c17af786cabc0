// Saved table state: a "<screen>.columns" value as read back from the settings, which the user
// (or another version) may have edited. A value that decodes writes back to itself, and applying
// it to a table's header keeps every one of the table's columns.
#include "Core/UserDefaults.h"
#include "UI/TableSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

const QStringList columnIds{QStringLiteral("name"), QStringLiteral("host"), QStringLiteral("time"),
                            QStringLiteral("tokens"), QStringLiteral("cost")};

QApplication &application()
{
    static int argc = 1;
    static char name[] = "fuzz_TableState";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    application();
    static QTemporaryDir folder;
    static UserDefaults defaults(folder.filePath(QStringLiteral("defaults.ini")));
    const QString raw = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<ColumnCustomizationStorage> storage = ColumnCustomizationStorage::fromRawValue(raw);
    if (!storage)
        return 0;
    const auto again = ColumnCustomizationStorage::fromRawValue(storage->rawValue());
    if (!again || again->customization != storage->customization)
        std::abort();
    QStandardItemModel model(3, int(columnIds.size()));
    QTableView view;
    view.setModel(&model);
    auto *binder = new ColumnStateBinder(view.horizontalHeader(), columnIds, defaults, QStringLiteral("fuzz.columns"));
    binder->apply(storage->customization);
    if (binder->capture().columns.size() != std::size_t(columnIds.size()))
        std::abort();
    return 0;
}
