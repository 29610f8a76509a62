/*
 * Gives scene objects their memory. Each new first asks the block for space and otherwise takes a
 * heap allocation marked as loose; each delete asks which block holds the object, to pick the
 * matching way back.
 */
#include "platform/scene/Object.h"

#include "platform/core/Block.h"

#include <algorithm>

namespace wb {

namespace {

/// Room before an object on the heap: its block word, and the alignment kept.
std::size_t LooseRoom(std::size_t align) {
    // Both values are powers of two, so the room is a multiple of `align` and the object behind it
    // stays aligned: 64 gives 64, 8 gives 16 where max_align_t needs 16.
    return std::max(align, alignof(std::max_align_t));
}

void* Place(std::size_t bytes, std::size_t align) {
    if (void* object = Block::TryTake(bytes, align))
        return object;
    const std::size_t room = LooseRoom(align);
    char* object = static_cast<char*>(::operator new (room + bytes, std::align_val_t{align})) + room;
    Block::MarkLoose(object);
    return object;
}

void Unplace(void* object, std::size_t bytes, std::size_t align) {
    // The room is recomputed here, so `align` must equal the one used in Place.
    if (Block* block = Block::Holding(object))
        block->Give(object, bytes);
    else
        ::operator delete (static_cast<char*>(object) - LooseRoom(align), std::align_val_t{align});
}

} // namespace

void* Object::operator new(std::size_t bytes) {
    return Place(bytes, alignof(std::max_align_t));
}
void* Object::operator new(std::size_t bytes, std::align_val_t align) {
    return Place(bytes, static_cast<std::size_t>(align));
}
void Object::operator delete(void* object, std::size_t bytes) {
    Unplace(object, bytes, alignof(std::max_align_t));
}
void Object::operator delete(void* object, std::size_t bytes, std::align_val_t align) {
    Unplace(object, bytes, static_cast<std::size_t>(align));
}

} // namespace wb
