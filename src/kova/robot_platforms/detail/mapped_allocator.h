#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <limits>
#include <new>

namespace kova { namespace robot_platforms { namespace detail {

// Takes blocks of kMappedBytes or more straight from the system, so that freeing one gives
// its memory back at once, however far the heap's own thresholds have grown; smaller blocks
// come from operator new. A mapped block asks for huge pages: its memory is new each time,
// and faulting it in 4 KiB pages would cost more than filling it.
template <class T>
class MappedAllocator
{
public:
    typedef T value_type;

    static constexpr std::size_t kMappedBytes = std::size_t(1) << 20;

    MappedAllocator() = default;
    template <class U>
    MappedAllocator(const MappedAllocator<U>&)
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kMappedBytes)
            return static_cast<T*>(::operator new(bytes));
        void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            throw std::bad_alloc();
        ::madvise(block, bytes, MADV_HUGEPAGE);
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t n)
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kMappedBytes)
            ::operator delete(block);
        else
            ::munmap(block, bytes);
    }

    friend bool operator==(const MappedAllocator&, const MappedAllocator&) { return true; }
    friend bool operator!=(const MappedAllocator&, const MappedAllocator&) { return false; }
};

}}} // namespace kova::robot_platforms::detail
