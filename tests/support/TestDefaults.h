#pragma once

#include <QTemporaryDir>

#include <memory>

class UserDefaults;

// A user-defaults store in a private temporary folder, fresh for each test.
class TestDefaults
{
public:
    TestDefaults();
    ~TestDefaults();

    UserDefaults &defaults() { return *m_defaults; }
    QString filePath() const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<UserDefaults> m_defaults;
};
