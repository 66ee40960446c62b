#pragma once
// The memory set aside for editor texts: one block per editor, within a byte budget.
// Blocks lie one after another; resizing a block moves the blocks behind it, so an editor
// reaches its block only through the pointer it registered (its holder), which the area
// keeps up to date whenever a block moves.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace editor {

class BufferArea {
public:
    explicit BufferArea(size_t budget);
    BufferArea(const BufferArea&) = delete;
    BufferArea& operator=(const BufferArea&) = delete;

    // A new empty block whose address is kept in *holder; false (and *holder null) when
    // the area is used up.
    bool allocate(uint8_t** holder);
    // New size in bytes; the first min(old, new) bytes are kept. False leaves everything
    // as it was (the budget would be exceeded).
    bool resize(uint8_t** holder, size_t size);
    // Gives the block back and sets *holder to null.
    void release(uint8_t** holder);

    size_t sizeOf(uint8_t* const* holder) const;
    size_t budget() const { return budget_; }
    size_t used() const;
    // A smaller budget only takes effect for the room not in use.
    void setBudget(size_t budget);

private:
    struct Block {
        uint8_t** holder;
        size_t offset;
        size_t size;
    };
    int indexOf(uint8_t* const* holder) const;
    bool reserve(size_t total);
    void updateHolders();

    size_t budget_;
    std::unique_ptr<uint8_t[]> storage_;
    size_t storageSize_ = 0;
    std::vector<Block> blocks_;
};

// The program's buffer area. zak sets its budget to 256 KB at start-up.
BufferArea& editorBufferArea();

// The budgets the two programs set aside: zak 256 KB, mur the memory the system has
// available when it starts.
inline constexpr size_t notePadBufferBudget = 256 * 1024;
size_t editorProgramBufferBudget();

}  // namespace editor
