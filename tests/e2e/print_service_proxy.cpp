// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in in front of the print service, on 127.0.0.1 only, for the printing tests.
//
//   print_service_proxy PORT_FILE relay UPSTREAM_PORT SERVICE_PID STALL_FILE MARKER
//       Relays every connection to 127.0.0.1:UPSTREAM_PORT. The first time a client sends MARKER
//       (an attribute name such as "last-document", which only a job's document carries, or
//       "job-name", which only the job's creation carries), it stops the service (SIGSTOP to
//       SERVICE_PID) before relaying it and creates STALL_FILE: the service stalls at that request.
//   print_service_proxy PORT_FILE relay UPSTREAM_PORT SERVICE_PID STALL_FILE MARKER RESUME_FILE
//       The same, and from the stall on it takes no new connection (its queue of connections is
//       full: a client's connect hangs) until RESUME_FILE exists; then it takes them all again.
//   print_service_proxy PORT_FILE slow UPSTREAM_PORT DELAY_MS
//       Relays the first request it is sent, on whichever connection, and its answer DELAY_MS late;
//       every later request goes nowhere and is never answered.
//   print_service_proxy PORT_FILE silent
//       Accepts connections and never answers; prints "accepted" for each connection it takes and
//       "closed" when a client closes its connection.
//
// The port it listens on goes to PORT_FILE once it listens. It runs until it is killed.
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace {

std::atomic<bool> stalled{false};
std::atomic<bool> refusing{false};  // taking no new connection
int answerDelayMs = 0;              // slow: how late the answer to the first request comes
std::atomic<int> requests{0};       // slow: the requests clients have sent

sockaddr_in Loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A client's connection and the one to the service, closed once both directions are done.
struct Sockets {
    int client;
    int upstream;
    std::atomic<bool> requestPending{false};  // slow: the first request went up, its answer not yet down
    std::atomic<bool> swallowing{false};      // slow: the client's requests go nowhere from now on
    ~Sockets() {
        close(client);
        close(upstream);
    }
};

// Copies from one socket to the other; the client's side watches for a job's document.
void Relay(std::shared_ptr<Sockets> sockets, bool fromClient, pid_t service, std::string stallFile,
           std::string marker) {
    const int from = fromClient ? sockets->client : sockets->upstream;
    const int to = fromClient ? sockets->upstream : sockets->client;
    std::string tail;
    std::vector<char> buffer(65536);
    for (;;) {
        const ssize_t n = recv(from, buffer.data(), buffer.size(), 0);
        if (n <= 0) break;
        if (fromClient && !stalled) {
            tail.append(buffer.data(), static_cast<size_t>(n));
            if (tail.find(marker) != std::string::npos && !stalled.exchange(true)) {
                if (service > 0) kill(service, SIGSTOP);
                std::ofstream(stallFile).put('\n');
            }
            if (tail.size() > marker.size()) tail.erase(0, tail.size() - marker.size());
        }
        if (answerDelayMs > 0) {
            if (fromClient &&
                std::string_view(buffer.data(), static_cast<size_t>(n)).find("POST ") != std::string_view::npos) {
                if (++requests > 1) sockets->swallowing = true;
                else sockets->requestPending = true;
            }
            if (fromClient && sockets->swallowing) continue;
            if (!fromClient && sockets->requestPending.exchange(false))
                std::this_thread::sleep_for(std::chrono::milliseconds(answerDelayMs));
        }
        if (!WriteAll(to, buffer.data(), static_cast<size_t>(n))) break;
    }
    shutdown(to, SHUT_WR);
    shutdown(from, SHUT_RD);
}

// Reads what the client sends, answers nothing, and tells when the client has gone.
void Ignore(int client) {
    std::printf("accepted\n");
    std::fflush(stdout);
    char buffer[4096];
    while (recv(client, buffer, sizeof buffer, 0) > 0) {}
    close(client);
    std::printf("closed\n");
    std::fflush(stdout);
}

// Stops taking connections: a queue of one, filled by a connection of its own, so that a client's
// connect hangs. Gives back that connection's end for the resume.
int StopAccepting(int listener, const sockaddr_in& address) {
    listen(listener, 0);
    const int filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (filler >= 0) connect(filler, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    return filler;
}

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 2 ? argv[2] : "";
    const bool relay = (argc == 7 || argc == 8) && mode == "relay";
    const bool slow = argc == 5 && mode == "slow";
    const bool silent = argc == 3 && mode == "silent";
    if (!relay && !slow && !silent) {
        std::fprintf(stderr,
                     "usage: %s PORT_FILE relay UPSTREAM_PORT SERVICE_PID STALL_FILE MARKER [RESUME_FILE] | "
                     "PORT_FILE slow UPSTREAM_PORT DELAY_MS | PORT_FILE silent\n",
                     argv[0]);
        return 2;
    }
    const std::string resumeFile = argc == 8 ? argv[7] : "";
    if (slow) answerDelayMs = std::atoi(argv[4]);
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 64) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("listen");
        return 1;
    }
    {
        const std::string portFile = argv[1];
        std::ofstream(portFile + ".part") << ntohs(address.sin_port) << '\n';
        if (std::rename((portFile + ".part").c_str(), portFile.c_str()) != 0) return 1;
    }
    int filler = -1;
    for (;;) {
        if (!resumeFile.empty() && stalled && !Exists(resumeFile)) {
            if (filler < 0) filler = StopAccepting(listener, address);
            poll(nullptr, 0, 20);
            continue;
        }
        if (filler >= 0) {
            listen(listener, 64);
            close(filler);
            filler = -1;
        }
        pollfd waiting{listener, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0) continue;
        if (silent) {
            std::thread(Ignore, client).detach();
            continue;
        }
        const int upstream = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in service = Loopback(static_cast<uint16_t>(std::atoi(argv[3])));
        if (upstream < 0 || connect(upstream, reinterpret_cast<const sockaddr*>(&service), sizeof service) != 0) {
            close(client);
            if (upstream >= 0) close(upstream);
            continue;
        }
        const pid_t pid = relay ? static_cast<pid_t>(std::atoi(argv[4])) : 0;
        const std::string stallFile = relay ? argv[5] : "";
        const std::string marker = relay ? argv[6] : "\x01never";
        const std::shared_ptr<Sockets> sockets(new Sockets{client, upstream, {}, {}});
        std::thread(Relay, sockets, true, pid, stallFile, marker).detach();
        std::thread(Relay, sockets, false, pid, std::string(), std::string()).detach();
    }
}
