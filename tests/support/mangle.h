#pragma once

#include <string>

#include "tests/support/chance.h"

namespace drawpulse {

/// A text of the kind that breaks careless code: empty, huge, no UTF-8, a path, an extreme number.
std::string oddText(Chance& chance);

/// The document as a faulty or a hostile service might send it. More often than not it is still
/// well-formed, so that it gets past the decoder.
std::string mangle(std::string document, Chance& chance);

}  // namespace drawpulse
