#include "editor/buffer_area.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "host/program_state.h"
#include "kit/kit_hooks.h"

namespace editor {

namespace {
// Storage grows in steps so that typing past a 4096-byte step does not copy every block.
constexpr size_t storageStep = 64 * 1024;
}  // namespace

BufferArea::BufferArea(size_t budget) : budget_(budget) {
    // Always some storage, so that even an empty block has an address.
    storageSize_ = std::max<size_t>(1, std::min(budget_, storageStep));
    storage_ = std::make_unique<uint8_t[]>(storageSize_);
}

int BufferArea::indexOf(uint8_t* const* holder) const {
    for (size_t i = 0; i < blocks_.size(); ++i)
        if (blocks_[i].holder == holder) return static_cast<int>(i);
    return -1;
}

// With no gaps between blocks, the end of the last one is the total.
size_t BufferArea::used() const { return blocks_.empty() ? 0 : blocks_.back().offset + blocks_.back().size; }

size_t BufferArea::sizeOf(uint8_t* const* holder) const {
    int i = indexOf(holder);
    return i < 0 ? 0 : blocks_[static_cast<size_t>(i)].size;
}

void BufferArea::setBudget(size_t budget) { budget_ = std::max(budget, used()); }

void BufferArea::updateHolders() {
    for (Block& b : blocks_) *b.holder = storage_.get() + b.offset;
}

bool BufferArea::reserve(size_t total) {
    if (total > budget_) return false;
    if (total <= storageSize_) return true;
    // An eighth to spare, so that typing into a large text just loaded does not copy it all;
    // the spare pages cost no resident memory until they are written.
    size_t grown =
        std::min(budget_, std::max(total + total / 8, storageSize_ + std::max(storageStep, storageSize_ / 2)));
    // Not cleared: pages not yet written stay out of the program's resident memory.
    std::unique_ptr<uint8_t[]> fresh(new (std::nothrow) uint8_t[grown]);
    if (!fresh) return false;
    std::memcpy(fresh.get(), storage_.get(), used());
    storage_ = std::move(fresh);
    storageSize_ = grown;
    updateHolders();
    return true;
}

bool BufferArea::allocate(uint8_t** holder) {
    *holder = nullptr;
    if (indexOf(holder) >= 0 || used() >= budget_) return false;
    blocks_.push_back(Block{holder, used(), 0});
    *holder = storage_.get() + blocks_.back().offset;
    return true;
}

bool BufferArea::resize(uint8_t** holder, size_t size) {
    int i = indexOf(holder);
    if (i < 0) return false;
    Block& block = blocks_[static_cast<size_t>(i)];
    if (size == block.size) return true;
    const size_t total = used() - block.size + size;
    if (size > block.size && !reserve(total)) return false;
    // The blocks behind this one slide up or down.
    const size_t tailStart = block.offset + block.size;
    const size_t tailBytes = used() - tailStart;
    // Read only after reserve, which may have replaced the storage.
    uint8_t* base = storage_.get();
    // Old and new places can overlap, hence memmove. Shrinking a 10-byte block to 4 moves the tail
    // from 10 to 4 and lowers later offsets by 6.
    std::memmove(base + block.offset + size, base + tailStart, tailBytes);
    const ptrdiff_t shift = static_cast<ptrdiff_t>(size) - static_cast<ptrdiff_t>(block.size);
    block.size = size;
    for (size_t k = static_cast<size_t>(i) + 1; k < blocks_.size(); ++k)
        blocks_[k].offset = static_cast<size_t>(static_cast<ptrdiff_t>(blocks_[k].offset) + shift);
    updateHolders();
    return true;
}

void BufferArea::release(uint8_t** holder) {
    int i = indexOf(holder);
    if (i >= 0) {
        // Shrinking to zero first closes the gap, so erasing the entry leaves the other offsets
        // right.
        resize(holder, 0);
        blocks_.erase(blocks_.begin() + i);
    }
    *holder = nullptr;
}

size_t editorProgramBufferBudget() {
    const uint64_t available = kit::systemAvailableMemory();
    return available > std::numeric_limits<size_t>::max() ? std::numeric_limits<size_t>::max()
                                                          : static_cast<size_t>(available);
}

namespace {

// The note pads' blocks, within their budget for the run.
struct NotePadArea {
    BufferArea area{notePadBufferBudget};
};

}  // namespace

BufferArea& editorBufferArea() { return host::programState().part<NotePadArea>().area; }

}  // namespace editor
