#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

enum class Reachability { NotReachable, MobileData, LocalNetwork };

enum class AddressFamily { IPv4, IPv6 };

/// The device's place on the network.
class Network {
 public:
  /// What the platform last reported; a local network until it says otherwise. Requests do not consult it.
  static Reachability CurrentReachability();
  static bool IsReachable() { return CurrentReachability() != Reachability::NotReachable; }
  static void SetReachability(Reachability reachability);

  static bool Supports(AddressFamily family);
  /// The addresses of every interface, in the system's order.
  static std::vector<std::string> Addresses(AddressFamily family);

  /// How many exchanges may be open at once with one host (its scheme, name and port); those beyond wait their turn
  /// within their response time. 0, as at start, is no limit.
  static int ConnectionLimitPerHost();
  static void SetConnectionLimitPerHost(int limit);

  /// A PEM file of root certificates to trust in place of the system's bundle; empty for the system's own.
  static std::filesystem::path TrustedRoots();
  static void SetTrustedRoots(std::filesystem::path file);
};

}  // namespace engine
