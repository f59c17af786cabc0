#pragma once

#include "Stores/LoadableResource.h"

#include <memory>

namespace TestSupport {

// A string resource whose every fetch is counted in `fetches` and answers `answer` as it stands
// then; a test changes `answer` between loads to see the new value go through.
struct AnsweringResource
{
    explicit AnsweringResource(const QString &first = QStringLiteral("value"))
        : answer(std::make_shared<QString>(first))
        , fetches(std::make_shared<int>(0))
        , resource(QStringLiteral("String"), LoadableResource<QString>::IsEmpty{},
                   [text = answer, count = fetches](FetchPolicy, std::stop_token) -> QCoro::Task<std::optional<QString>> {
                       ++*count;
                       co_return *text;
                   })
    {
    }

    std::shared_ptr<QString> answer;
    std::shared_ptr<int> fetches;
    LoadableResource<QString> resource;
};

} // namespace TestSupport
