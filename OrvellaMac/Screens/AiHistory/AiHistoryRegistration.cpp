/*
 * Registers the AI query history sidebar page and the "aiQueryDetail" route. Both are store hosts
 * over the same registry-kept AiQueryHistoryStore that makeStore supplies, so a detail page sees
 * the details the history page has already fetched.
 */
#include "AiHistoryRegistration.h"

#include "AiHistoryScreenFactory.h"

#include "App/Model/MacAppModel.h"
#include "App/Model/MacEnvironment.h"
#include "App/Navigation/MacRoute.h"
#include "Stores/AiHistory/AiQueryHistoryStore.h"
#include "UI/StoreHost.h"

namespace AiHistoryScreens {

ScreenRegistrations registrations()
{
    return {
        ScreenRegistration::root(MacSidebarItem::aiQueryHistory, [](const ScreenContext &context) -> QWidget * {
            MacEnvironment &environment = context.environment;
            // Columns and inspector state live in the window's scene storage, which is passed on
            // to the content builder.
            return new StoreHost<AiQueryHistoryStore>(environment.model().registry(), makeStore(environment),
                                                      historyContent(environment, context.navigator, context.storage));
        }),
        ScreenRegistration::route(QStringLiteral("aiQueryDetail"), [](const ScreenContext &context, const MacRoute &route) -> QWidget * {
            const auto *query = std::get_if<MacRoute::AiQueryDetail>(&route.value);
            // A route whose value isn't an AiQueryDetail yields no widget.
            if (!query)
                return nullptr;
            // The detail page shares the history's store, and every detail it has fetched.
            MacEnvironment &environment = context.environment;
            return new StoreHost<AiQueryHistoryStore>(environment.model().registry(), makeStore(environment),
                                                      detailContent(environment, query->id));
        }),
    };
}

} // namespace AiHistoryScreens
