#include "SecurityKeyDevices.h"

#include "Fido2Library.h"

namespace {

// More keys than anyone plugs in at once; libfido2 lists no more than it is given room for.
constexpr size_t maximumKeys = 16;

} // namespace

QStringList SecurityKeyDevices::paths()
{
    fido_dev_info_t *list = fido2().fido_dev_info_new(maximumKeys);
    if (!list)
        return {};
    size_t found = 0;
    QStringList paths;
    if (fido2().fido_dev_info_manifest(list, maximumKeys, &found) == FIDO_OK) {
        for (size_t i = 0; i < found; ++i)
            paths.append(QString::fromUtf8(fido2().fido_dev_info_path(fido2().fido_dev_info_ptr(list, i))));
    }
    fido2().fido_dev_info_free(&list, maximumKeys);
    return paths;
}

void SecurityKeyDevices::prepare(fido_dev *)
{
}
