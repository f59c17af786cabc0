// A stand-in for the command-line tool's daemon: listens on a Unix-domain socket, appends every
// request it reads to "<socket>.requests" and answers in the way its mode says, until SIGTERM.
//
//   fake-daemon <socket> <reply> [whole|pieces|held|empty|oversized]
//
// whole: the reply, then close. pieces: the reply in three parts 50 ms apart, then close.
// held: the reply, and the connection stays open. empty: close without a byte. oversized: the
// reply followed by 100 KiB of spaces. Prints "ready" once it listens.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t stopping = 0;

void onTerm(int)
{
    stopping = 1;
}

void sendAll(int fd, const std::string &bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += size_t(n);
    }
}

std::string readRequest(int fd)
{
    std::string request;
    char buffer[256];
    // The request is one line; a client that sends nothing is answered after 500 ms anyway.
    while (request.find('\n') == std::string::npos) {
        pollfd waiting{fd, POLLIN, 0};
        if (::poll(&waiting, 1, 500) <= 0)
            break;
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0)
            break;
        request.append(buffer, size_t(n));
    }
    return request;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: fake-daemon <socket> <reply> [whole|pieces|held|empty|oversized]\n");
        return 2;
    }
    const std::string path = argv[1];
    const std::string reply = argv[2];
    const std::string mode = argc > 3 ? argv[3] : "whole";

    struct sigaction action{};
    action.sa_handler = onTerm;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);

    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    ::unlink(path.c_str());
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0
        || ::listen(listener, 8) != 0) {
        std::perror("fake-daemon");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    std::vector<int> held;
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0)
            continue;
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0)
            continue;
        const std::string request = readRequest(client);
        if (FILE *log = std::fopen((path + ".requests").c_str(), "ab")) {
            std::fwrite(request.data(), 1, request.size(), log);
            std::fclose(log);
        }
        if (mode == "pieces") {
            const size_t third = reply.size() / 3;
            sendAll(client, reply.substr(0, third));
            ::usleep(50000);
            sendAll(client, reply.substr(third, third));
            ::usleep(50000);
            sendAll(client, reply.substr(2 * third));
        } else if (mode == "oversized") {
            sendAll(client, reply + std::string(100 * 1024, ' '));
        } else if (mode != "empty") {
            sendAll(client, reply);
        }
        if (mode == "held")
            held.push_back(client);
        else
            ::close(client);
    }
    for (int fd : held)
        ::close(fd);
    ::close(listener);
    ::unlink(path.c_str());
    return 0;
}
