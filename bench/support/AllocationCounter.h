#pragma once

namespace lumenfold::bench {

/// Counts the calls of `operator new` on this thread from its making on. A program that uses it
/// has its allocation functions replaced.
class AllocationCounter {
public:
    AllocationCounter();

    long count() const;

private:
    long mStart;
};

}  // namespace lumenfold::bench
