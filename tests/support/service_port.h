#pragma once

#include <string>

// Where the tests' apps find their results service on this machine.

namespace drawpulse {

/// A port of loopback that the process holds from its first call on, without listening: a
/// server that the tests start there is the results service of their apps, and so the one that
/// the web engine, told of it as it starts, lets plain http reach.
int servicePort();

/// The service's address on loopback, such as "http://127.0.0.1:40000".
std::string serviceAddress(const std::string& scheme = "http");

}  // namespace drawpulse
