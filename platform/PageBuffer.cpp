/*
 * Keeps a buffer's bytes in anonymous private mappings: grow doubles the capacity from 64 KiB
 * until it fits and remaps, possibly to a new address; shrinkTo remaps in place to fewer pages;
 * release unmaps. Under the address sanitizer each of these first clears the poison marks, then
 * treats the whole capacity as readable until the next markUsed.
 */
#include "platform/PageBuffer.h"

#include <new>

#include <sys/mman.h>
#include <unistd.h>

#if defined(KV_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace platform {
namespace {

constexpr std::size_t kFirstCapacity = std::size_t(64) << 10;

std::size_t wholePages(std::size_t bytes)
{
    // Read once; capacities are rounded up to it, so with 4096-byte pages 65537 becomes 69632.
    static const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

}  // namespace

void PageBuffer::grow(std::size_t bytes)
{
    std::size_t capacity = capacity_ == 0 ? kFirstCapacity : capacity_;
    while (capacity < bytes) {
        // Stops before the doubling would overflow size_t.
        if (capacity > ~std::size_t(0) / 2)
            throw std::bad_alloc();
        capacity *= 2;
    }
    capacity = wholePages(capacity);
    // The pages may move: none of the old place stays marked.
    clearMarks();
    void* grown = data_ ? ::mremap(data_, capacity_, capacity, MREMAP_MAYMOVE)
                        : ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // On failure data_ and capacity_ stay as they were, so the buffer still holds what it held
    // before the throw.
    if (grown != MAP_FAILED) {
        data_ = static_cast<char*>(grown);
        capacity_ = capacity;
    }
    marksCleared();
    if (grown == MAP_FAILED)
        throw std::bad_alloc();
}

void PageBuffer::shrinkTo(std::size_t bytes)
{
    const std::size_t capacity = wholePages(bytes);
    if (capacity >= capacity_)
        return;
    if (capacity == 0) {
        release();
        return;
    }
    // Shrinking in place can't fail for want of memory.
    clearMarks();
    if (::mremap(data_, capacity_, capacity, 0) != MAP_FAILED)
        capacity_ = capacity;
    marksCleared();
}

void PageBuffer::release()
{
    clearMarks();
    if (data_)
        ::munmap(data_, capacity_);
    data_ = nullptr;
    capacity_ = 0;
    marksCleared();
}

#if defined(KV_ASAN)
void PageBuffer::markUsed(std::size_t used) const
{
    if (!data_)
        return;
    if (used > marked_)
        ASAN_UNPOISON_MEMORY_REGION(data_ + marked_, used - marked_);
    else if (used < marked_)
        ASAN_POISON_MEMORY_REGION(data_ + used, marked_ - used);
    marked_ = used;
}

void PageBuffer::clearMarks() const
{
    if (data_)
        ASAN_UNPOISON_MEMORY_REGION(data_, capacity_);
}
#endif

}  // namespace platform
