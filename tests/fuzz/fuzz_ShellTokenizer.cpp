// The shell syntax tokenizer, which colours commands recorded on other machines.
#include "UI/BashSyntaxHighlighter.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<BashSyntaxHighlighter::Token> tokens = BashSyntaxHighlighter::highlight(text);
    // The tokens cover the text once, in order.
    QString joined;
    for (const BashSyntaxHighlighter::Token &token : tokens)
        joined += token.text;
    if (joined != text)
        __builtin_trap();
    return 0;
}
