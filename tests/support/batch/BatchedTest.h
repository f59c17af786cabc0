#pragma once

// Included ahead of every source of a batched test executable (orvella_add_test(... BATCH
// area)): each test file's QTEST_MAIN, QTEST_GUILESS_MAIN or QTEST_APPLESS_MAIN then registers
// the test under its file's name instead of defining main(), and BatchedTestMain.cpp runs the
// one the command line names. The test class, its set-up and its arguments stay as they were.

#include <QtTest/qtest.h>

namespace BatchedTests {

using TestMain = int (*)(int argc, char *argv[]);

// Registers a test's main function under the base name of `sourceFile` ("tst_Logging").
struct Registration
{
    Registration(const char *sourceFile, TestMain main);
};

} // namespace BatchedTests

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                  \
    static int orvellaBatchedMain_##TestObject(int argc, char *argv[])                                      \
    {                                                                                                        \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                   \
        __VA_ARGS__                                                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return QTest::qExec(&tc, argc, argv);                                                                \
    }                                                                                                        \
    static const BatchedTests::Registration orvellaBatchedRegistration_##TestObject(__FILE__,               \
                                                                                    orvellaBatchedMain_##TestObject);
