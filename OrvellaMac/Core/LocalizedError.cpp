/*
 * Gives what() the user-facing description as UTF-8, or "error" if building it throws.
 */
#include "LocalizedError.h"

const char *LocalizedError::what() const noexcept
{
    try {
        m_what = errorDescription().toUtf8();
    } catch (...) {
        return "error";
    }
    return m_what.constData();
}
