// Records the first call of every instrumented function (built with
// -finstrument-functions-after-inlining), for cmake/record-symbol-order: each function's address,
// as an offset into its file, is appended once to $ORVELLA_FIRST_CALLS_DIR/<program>.<pid> with the
// file's path, in the order of first calls. Threads may call at once: the table of functions seen
// is lock-free and each line is one append.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#define ORVELLA_NOT_RECORDED extern "C" __attribute__((no_instrument_function, visibility("default")))

namespace {

constexpr std::size_t kSlots = std::size_t(1) << 20;
std::atomic<std::uintptr_t> seenFunctions[kSlots];
std::atomic<int> outputFile{-1};

__attribute__((no_instrument_function)) int output()
{
    const int opened = outputFile.load(std::memory_order_acquire);
    if (opened >= 0)
        return opened;
    char program[512] = {};
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    const char *name = length > 0 ? std::strrchr(program, '/') + 1 : "unknown";
    const char *folder = std::getenv("ORVELLA_FIRST_CALLS_DIR");
    char path[1024];
    std::snprintf(path, sizeof path, "%s/%s.%d", folder ? folder : "/tmp", name, int(getpid()));
    const int file = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    int expected = -1;
    if (outputFile.compare_exchange_strong(expected, file))
        return file;
    close(file);
    return expected;
}

// True the first time `function` is seen.
__attribute__((no_instrument_function)) bool firstSeen(std::uintptr_t function)
{
    std::size_t slot = (function * 0x9E3779B97F4A7C15ull) >> 44;
    for (;;) {
        std::uintptr_t held = seenFunctions[slot].load(std::memory_order_relaxed);
        if (held == function)
            return false;
        if (held == 0 && seenFunctions[slot].compare_exchange_strong(held, function))
            return true;
        if (held == function)
            return false;
        if (held != 0)
            slot = (slot + 1) & (kSlots - 1);
    }
}

} // namespace

ORVELLA_NOT_RECORDED void __cyg_profile_func_enter(void *function, void *)
{
    if (!firstSeen(reinterpret_cast<std::uintptr_t>(function)))
        return;
    Dl_info info{};
    if (dladdr(function, &info) == 0 || info.dli_fname == nullptr)
        return;
    char line[1200];
    const int length = std::snprintf(line, sizeof line, "%lx %s\n",
                                     static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(function)
                                                                - reinterpret_cast<std::uintptr_t>(info.dli_fbase)),
                                     info.dli_fname);
    if (length > 0)
        (void)!write(output(), line, std::size_t(std::min<int>(length, sizeof line - 1)));
}

ORVELLA_NOT_RECORDED void __cyg_profile_func_exit(void *, void *) {}
