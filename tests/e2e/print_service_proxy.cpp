// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in in front of the print service, on 127.0.0.1 only, for the printing tests.
//
//   print_service_proxy PORT_FILE relay UPSTREAM_PORT SERVICE_PID STALL_FILE MARKER
//       Relays every connection to 127.0.0.1:UPSTREAM_PORT. The first time a client sends MARKER
//       (an attribute name such as "last-document", which only a job's document carries, or
//       "job-name", which only the job's creation carries), it stops the service (SIGSTOP to
//       SERVICE_PID) before relaying it and creates STALL_FILE: the service stalls at that request.
//   print_service_proxy PORT_FILE silent
//       Accepts connections and never answers; prints "accepted" for each connection it takes and
//       "closed" when a client closes its connection.
//
// The port it listens on goes to PORT_FILE once it listens. It runs until it is killed.
#include <signal.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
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
                kill(service, SIGSTOP);
                std::ofstream(stallFile).put('\n');
            }
            if (tail.size() > marker.size()) tail.erase(0, tail.size() - marker.size());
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

}  // namespace

int main(int argc, char** argv) {
    const bool relay = argc == 7 && std::string(argv[2]) == "relay";
    const bool silent = argc == 3 && std::string(argv[2]) == "silent";
    if (!relay && !silent) {
        std::fprintf(stderr,
                     "usage: %s PORT_FILE relay UPSTREAM_PORT SERVICE_PID STALL_FILE MARKER | PORT_FILE silent\n",
                     argv[0]);
        return 2;
    }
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
    for (;;) {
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
        const pid_t pid = static_cast<pid_t>(std::atoi(argv[4]));
        const std::shared_ptr<Sockets> sockets(new Sockets{client, upstream});
        std::thread(Relay, sockets, true, pid, std::string(argv[5]), std::string(argv[6])).detach();
        std::thread(Relay, sockets, false, pid, std::string(), std::string()).detach();
    }
}
