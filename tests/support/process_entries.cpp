/*
 * Counts this process's threads and descriptors by listing its folders under /proc/self.
 */
#include "support/process_entries.h"

#include <dirent.h>

#include <thread>

namespace kova_test {

namespace {

// The entries of a folder, "." and ".." left out.
std::size_t entryCount(const char* folder)
{
    std::size_t count = 0;
    if (DIR* entries = ::opendir(folder)) {
        while (const dirent* entry = ::readdir(entries))
            count += entry->d_name[0] != '.';
        ::closedir(entries);
    }
    return count;
}

} // namespace

std::size_t threadCount()
{
    // A static initializer runs once, even if first calls race.
    static const bool runtimeThreadsStarted = []() {
        std::thread([]() {}).join();
        return true;
    }();
    (void)runtimeThreadsStarted;
    return entryCount("/proc/self/task");
}

std::size_t openFileCount()
{
    // The listing itself holds a descriptor open: with 0, 1 and 2 open it finds four entries and
    // returns 3.
    return entryCount("/proc/self/fd") - 1; // the folder's own
}

} // namespace kova_test
