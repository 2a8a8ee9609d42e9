#pragma once

#include <optional>

namespace drawpulse {

/// A port of this machine's loopback that the process holds for as long as it runs, bound and
/// never listening: a connection to it is refused, and no other program gets it. Where `isShared`,
/// a server of the process that binds with both kinds of reuse may take the port all the same.
/// Nothing where no port can be held; `errno` then says why.
std::optional<int> holdLoopbackPort(bool isShared);

}  // namespace drawpulse
