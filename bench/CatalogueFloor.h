#pragma once

// The least work that loading a catalogue needs, for bench_load: the file
// read with read() in the loader's chunk size, split at its line ends (CR LF
// and a lone CR; a lone LF is text), and each non-empty line's bytes kept in
// one buffer with the offset where each ends. No decode and no case fold:
// the list shows and searches straight from the bytes as read. Plain C++ and
// POSIX, no Qt.
//
// The buffers are kept from one load to the next (emptied, not given back),
// so a warm load touches no fresh memory; the first load grows them as the
// text comes, without asking the file's size first.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

class CatalogueFloor {
public:
    static constexpr std::size_t kChunkSize = 64 * 1024;

    // Reads the file anew; the number of entries, -1 when it can't be read.
    long load(const char* path);

    std::size_t count() const { return ends_.size() - 1; }
    std::string_view entry(std::size_t i) const
    {
        return std::string_view(bytes_.data() + ends_[i], ends_[i + 1] - ends_[i]);
    }

private:
    void endLine()
    {
        if (bytes_.size() > ends_.back())
            ends_.push_back(std::uint32_t(bytes_.size()));
    }

    std::unique_ptr<char[]> chunk_ = std::make_unique<char[]>(kChunkSize);
    std::string bytes_;
    // Entry i is [ends_[i], ends_[i + 1]) of bytes_.
    std::vector<std::uint32_t> ends_{0};
};

}  // namespace bench
