/*
 * A browser double whose openUrl always reports that nothing could be opened.
 */
#pragma once

#include "Platform/UrlOpener.h"
#include "UnansweredKeychain.h"

namespace KeyringDoubles {

class NoBrowser : public UrlOpener
{
public:
    bool openUrl(const QUrl &) override { return false; }
};

} // namespace KeyringDoubles
