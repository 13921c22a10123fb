#pragma once

#include <cstddef>

namespace kova_test {

// Threads of this process, from /proc/self/task. A thread is started and joined once before
// the first count: ThreadSanitizer's runtime starts a helper thread of its own beside the
// process's first thread, which would otherwise count as one the code under test left behind.
std::size_t threadCount();

// Open file descriptors of this process, from /proc/self/fd.
std::size_t openFileCount();

} // namespace kova_test
