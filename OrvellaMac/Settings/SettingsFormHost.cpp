/*
 * Wraps a pane's form builder in a store host over a registry of its own with no account, and puts
 * the host in a column layout on the owner.
 */
#include "SettingsFormHost.h"

#include "UI/Layouts.h"
#include "UI/StoreHost.h"

#include <QVBoxLayout>

namespace SettingsFormHost {

StoreHostBase *create(QWidget *owner, std::function<QWidget *()> build)
{
    auto *registry = new MacStoreRegistry(std::nullopt, owner);
    auto *host = new StoreHostBase(*registry, [build = std::move(build)](std::shared_ptr<void> &) { return build(); },
                                   owner);
    // Gone with the host that refers to it.
    registry->setParent(host);
    auto *layout = Layouts::column(owner);
    layout->addWidget(host);
    return host;
}

} // namespace SettingsFormHost
