// An AI summary's inline Markdown. Whatever the text, the markup is ours: no tag of the input
// comes through.
#include "Screens/SessionSummary/InlineMarkdown.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QString> html = InlineMarkdown::toHtml(text);
    if (html && (html->contains(QLatin1String("<script"), Qt::CaseInsensitive)
                 || html->contains(QLatin1String("<img"), Qt::CaseInsensitive)
                 || html->contains(QLatin1String("javascript:"), Qt::CaseInsensitive)))
        std::abort();
    return 0;
}
