/*
 * Keeps the process-wide network settings and asks the system about address families and
 * interfaces. The reachability and the connection limit are atomics, while the roots' path is a
 * string and needs a mutex; any thread may read or set them.
 */
#include "engine/net/network.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <mutex>

#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

std::atomic<Reachability> reachabilityNow = Reachability::LocalNetwork;
std::atomic<int> connectionLimitPerHost = 0;
std::mutex rootsMutex;
std::string rootsFile;

int SocketFamily(AddressFamily family) { return family == AddressFamily::IPv4 ? AF_INET : AF_INET6; }

}  // namespace

Reachability Network::CurrentReachability() { return reachabilityNow; }

void Network::SetReachability(Reachability reachability) { reachabilityNow = reachability; }

bool Network::Supports(AddressFamily family) {
  // A datagram socket sends nothing when opened, so this shows only that the system knows the
  // family, not that a route exists.
  const int probe = socket(SocketFamily(family), SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (probe >= 0) close(probe);
  return probe >= 0;
}

std::vector<std::string> Network::Addresses(AddressFamily family) {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return {};
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

  const socklen_t size = family == AddressFamily::IPv4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  std::vector<std::string> addresses;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    std::array<char, NI_MAXHOST> text{};
    // An interface may have no address at all, hence the null test. NI_NUMERICHOST writes the
    // address in digits without a name look-up.
    if (entry->ifa_addr && entry->ifa_addr->sa_family == SocketFamily(family) &&
        getnameinfo(entry->ifa_addr, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.emplace_back(text.data());
    }
  }
  return addresses;
}

int Network::ConnectionLimitPerHost() { return connectionLimitPerHost; }

// A negative limit becomes 0, which means no limit.
void Network::SetConnectionLimitPerHost(int limit) { connectionLimitPerHost = std::max(limit, 0); }

std::filesystem::path Network::TrustedRoots() {
  const std::scoped_lock lock(rootsMutex);
  // The copy is made before the lock is released.
  return rootsFile;
}

void Network::SetTrustedRoots(std::filesystem::path file) {
  const std::scoped_lock lock(rootsMutex);
  rootsFile = file.string();
}

}  // namespace engine
