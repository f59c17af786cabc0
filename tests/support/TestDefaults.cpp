/*
 * Backs a UserDefaults with an ini file in the object's own temporary folder, which is removed
 * along with it.
 */
#include "TestDefaults.h"

#include "Core/UserDefaults.h"

TestDefaults::TestDefaults()
    : m_defaults(std::make_unique<UserDefaults>(m_dir.filePath(QStringLiteral("defaults.ini"))))
{
}

TestDefaults::~TestDefaults() = default;

QString TestDefaults::filePath() const
{
    return m_dir.filePath(QStringLiteral("defaults.ini"));
}
