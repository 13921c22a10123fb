#pragma once

#include <sys/mman.h>

#include <cstddef>
#include <new>

namespace kova { namespace robot_platforms { namespace detail {

// Whether AddressSanitizer or ThreadSanitizer instruments this build: they watch the blocks
// of operator new only.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitizedHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitizedHeap = true;
#else
constexpr bool kSanitizedHeap = false;
#endif
#else
constexpr bool kSanitizedHeap = false;
#endif

// Takes byte blocks of kMappedBytes or more straight from the system, so that freeing one
// gives its memory back at once, however far the heap's own thresholds have grown; smaller
// blocks, and every block of a sanitized build (so that an overrun is reported), come from
// operator new. A mapped block asks for huge pages, which only the aligned 2 MiB spans
// inside it can get (a block under 2 MiB has none): its memory is new each time, and
// faulting it in 4 KiB pages would cost more than filling it.
template <class T>
class MappedAllocator
{
    static_assert(sizeof(T) == 1, "MappedAllocator serves bytes");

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
        if (kSanitizedHeap || n < kMappedBytes)
            return static_cast<T*>(::operator new(n));
        void* block = ::mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (block == MAP_FAILED)
            throw std::bad_alloc();
        ::madvise(block, n, MADV_HUGEPAGE);
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t n)
    {
        if (kSanitizedHeap || n < kMappedBytes)
            ::operator delete(block);
        else
            ::munmap(block, n);
    }

    friend bool operator==(const MappedAllocator&, const MappedAllocator&) { return true; }
    friend bool operator!=(const MappedAllocator&, const MappedAllocator&) { return false; }
};

}}} // namespace kova::robot_platforms::detail
