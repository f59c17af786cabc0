#pragma once

// Included ahead of every test source through the tests' precompiled header: a test that
// skipped a function (QSKIP) and failed none exits with TestSkips::exitCode, which CTest reports
// as skipped (SKIP_RETURN_CODE in orvella_add_test), not as passed. A failure still fails, and
// so does a sanitizer's report at exit, which sets an exit status of its own.

#include <QtTest/qtest.h>

namespace TestSkips {

inline constexpr int exitCode = 77;

// Records that the running test skipped a function; QSKIP calls it.
void note();
// The exit status of a test whose QTest::qExec returned `result`.
int outcome(int result);

} // namespace TestSkips

#undef QSKIP_INTERNAL
#define QSKIP_INTERNAL(statement)                                                                             \
    do {                                                                                                      \
        TestSkips::note();                                                                                    \
        QTest::qSkip(static_cast<const char *>(statement), __FILE__, __LINE__);                               \
        return;                                                                                               \
    } while (false)

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                   \
    int main(int argc, char *argv[])                                                                          \
    {                                                                                                         \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                    \
        __VA_ARGS__                                                                                           \
        TestObject tc;                                                                                        \
        QTEST_SET_MAIN_SOURCE_PATH                                                                            \
        return TestSkips::outcome(QTest::qExec(&tc, argc, argv));                                             \
    }
