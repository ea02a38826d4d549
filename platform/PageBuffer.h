#pragma once

// A buffer in pages of its own, taken from the system as it grows. Growing
// moves the pages it has to a larger place instead of copying them, a page
// costs memory only once it is written, and what is given back goes back
// to the system at once. So a buffer costs what it holds, not what it may
// come to hold, and it never needs room for itself twice.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define KV_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_ASAN 1
#endif
#endif

namespace platform {

class PageBuffer {
public:
    PageBuffer() = default;
    ~PageBuffer() { release(); }
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;

    char* data() const { return data_; }
    std::size_t capacity() const { return capacity_; }

    // Room for at least `bytes` bytes, keeping what the buffer holds: twice
    // the room there was, or more where that is not enough. Throws
    // std::bad_alloc, the buffer unchanged, when the system has no room.
    void growTo(std::size_t bytes)
    {
        if (bytes > capacity_)
            grow(bytes);
    }
    // Keeps the first `bytes` bytes (in whole pages) and gives the rest back.
    void shrinkTo(std::size_t bytes);
    void release();

    // Marks the bytes from `used` to the end as not to be read, for the
    // address sanitizer (nothing without it); only what changed since the
    // last call is marked anew. Growing and shrinking clear the marks.
#if defined(KV_ASAN)
    void markUsed(std::size_t used) const;
#else
    void markUsed(std::size_t) const {}
#endif

private:
    void grow(std::size_t bytes);
    // The marks cleared, before the pages move or go back, and taken as
    // clear at their new place.
#if defined(KV_ASAN)
    void clearMarks() const;
    void marksCleared() const
    {
        marked_ = capacity_;
    }
    // [0, marked_) may be read, the rest not.
    mutable std::size_t marked_ = 0;
#else
    void clearMarks() const {}
    void marksCleared() const {}
#endif

    char* data_ = nullptr;
    std::size_t capacity_ = 0;
};

}  // namespace platform
