#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "bench/figures.h"

namespace drawpulse::bench {

/// Counts in full the pages that are shared with other processes, such as those of libraries.
Memory residentMemory(pid_t process);

/// A Qt program that runs for as long as this lives, watched from outside. What cannot be done
/// throws `std::runtime_error`.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Waits for the next frame that the program shows. Tells whether one came in that time.
    bool awaitFrame(Duration patience);
    /// Of all its threads, so far.
    Duration processorTime() const;
    Memory memory() const { return residentMemory(id_); }
    bool hasLoaded(std::string_view library) const;

private:
    pid_t id_ = 0;
    int frames_;
};

}  // namespace drawpulse::bench
