/*
 * Measures how long a host takes to answer one ICMP echo request, without holding up the caller.
 * SendIcmpEcho tries out a socket first, then returns an object whose constructor starts a
 * detached thread. That thread and the object share one atomic integer, which stays at -1 until an
 * answer has been timed.
 */
#include "engine/platform/IcmpEcho.h"

#include "engine/time/FrameLoop.h"

#include <atomic>
#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

constexpr int LONGEST_WAIT_MILLISECONDS = 5000;

int OpenSocket(int parFamily) {
    return socket(parFamily, SOCK_DGRAM | SOCK_CLOEXEC, parFamily == AF_INET ? int(IPPROTO_ICMP) : int(IPPROTO_ICMPV6));
}

/// Negative when no answer came.
int MeasureRoundTrip(const QByteArray& parHost) {
    addrinfo* locFound = nullptr;
    if (const addrinfo locHints{.ai_socktype = SOCK_DGRAM}; getaddrinfo(parHost, nullptr, &locHints, &locFound) != 0)
        return -1;
    // The kernel fills in the identifier and the checksum, and hands back only the answer to this request.
    unsigned char locPacket[16] = {locFound->ai_family == AF_INET ? uchar(ICMP_ECHO) : uchar(ICMP6_ECHO_REQUEST)};
    pollfd locSocket{OpenSocket(locFound->ai_family), POLLIN};
    QElapsedTimer locWatch;
    locWatch.start();
    // The chain stops at its first failure: a socket that did not open is -1, so sendto fails and
    // nothing waits.
    const bool locIsAnswered =
        sendto(locSocket.fd, locPacket, sizeof locPacket, 0, locFound->ai_addr, locFound->ai_addrlen) > 0 &&
        poll(&locSocket, 1, LONGEST_WAIT_MILLISECONDS) > 0 && recv(locSocket.fd, locPacket, sizeof locPacket, 0) > 0;
    if (locSocket.fd >= 0)
        close(locSocket.fd);
    freeaddrinfo(locFound);
    return locIsAnswered ? int(locWatch.elapsed()) : -1;
}

class IcmpEcho : public Echo {
public:
    explicit IcmpEcho(const QString& parHost) {
        // The thread holds its own copies of the shared pointer and the host's bytes, so it may
        // outlive the object.
        std::thread([locResult = result, locHost = parHost.toUtf8()] {
            *locResult = MeasureRoundTrip(locHost);
        }).detach();
    }

    // Still waiting and failed both read as none; 0 is a real answer within a millisecond.
    std::optional<int> RoundTrip() override { return *result >= 0 ? std::optional<int>(*result) : std::nullopt; }

private:
    std::shared_ptr<std::atomic<int>> result = std::make_shared<std::atomic<int>>(-1);
    OutsideWait wait;
};

} // namespace

std::unique_ptr<Echo> SendIcmpEcho(const QString& parHost) {
    const int locProbe = OpenSocket(AF_INET);
    if (locProbe < 0)
        return nullptr;
    close(locProbe);
    return std::make_unique<IcmpEcho>(parHost);
}

} // namespace engine
