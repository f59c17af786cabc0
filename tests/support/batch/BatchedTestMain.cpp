// The main function of a batched test executable: `tst_batch_core_1 tst_Logging [QtTest
// arguments]` runs the test class of tst_Logging.cpp as its own executable would.

#include "BatchedTest.h"
#include "TestSkips.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace BatchedTests {

namespace {

std::map<std::string, TestMain> &registry()
{
    // Filled by the static initialisers of the test files linked into this executable.
    static std::map<std::string, TestMain> tests;
    return tests;
}

std::string baseName(const char *path)
{
    std::string name(path);
    const auto slash = name.find_last_of('/');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    const auto dot = name.find('.');
    if (dot != std::string::npos)
        name.erase(dot);
    return name;
}

int listTests(const char *self)
{
    std::fprintf(stderr, "usage: %s TEST [QtTest arguments]\ntests:", self);
    for (const auto &test : registry())
        std::fprintf(stderr, " %s", test.first.c_str());
    std::fprintf(stderr, "\n");
    return 2;
}

} // namespace

Registration::Registration(const char *sourceFile, TestMain main)
{
    // Two test files with one name in a batch would run one of them twice and the other never.
    if (!registry().emplace(baseName(sourceFile), main).second) {
        std::fprintf(stderr, "Batched tests: %s is registered twice\n", sourceFile);
        std::abort();
    }
}

} // namespace BatchedTests

int main(int argc, char *argv[])
{
    if (argc < 2 || argv[1][0] == '-')
        return BatchedTests::listTests(argv[0]);
    const auto test = BatchedTests::registry().find(argv[1]);
    if (test == BatchedTests::registry().end()) {
        std::fprintf(stderr, "No test %s in this executable.\n", argv[1]);
        return BatchedTests::listTests(argv[0]);
    }
    // The test runs under its own name, in this executable's folder: its application name, and
    // with it the folders of its settings and caches, stays what it was as an executable of its own.
    std::string self = argv[0];
    const auto slash = self.find_last_of('/');
    self = (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + test->first;
    std::vector<char *> arguments{self.data()};
    for (int i = 2; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    return TestSkips::outcome(test->second(int(arguments.size()) - 1, arguments.data()));
}
