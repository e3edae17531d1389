#pragma once
// Memory for the model's small objects (list nodes, markers, signals, tracks, points) in blocks
// of a few fixed sizes. A line holds hundreds of thousands of them; freeing it returns them to
// free lists here, and the next line loaded takes the same blocks again. Freed to the general
// heap instead, they stay there unmerged until its next large request, which then pays for
// merging all of them.
//
// The memory never goes back to the system, but it is bounded by the most the program held at
// once of each block size: a new block is carved only when no freed one of its size is left,
// apart from the two batches of each size a thread may keep at hand. Blocks of one size are not
// reused for another. Blocks may be freed on another thread than the one that took them.
// Built with AddressSanitizer, every block is a plain new/delete, so that a use after free is
// still seen.
#include <cstddef>

namespace bloky_pameti {

// Blocks up to this size come from the pools; larger requests go to the general heap.
inline constexpr std::size_t NejvetsiBlok = 256;

void* Vzit(std::size_t paVelikost);
void Vratit(void* paBlok, std::size_t paVelikost) noexcept;

// Whether the pools are in use (not under AddressSanitizer).
extern const bool Zapnuto;

// Bytes taken from the system for blocks so far, and the free blocks of paVelikost bytes in the
// shared lists and at hand in the calling thread (for tests; 0 when the pools are not in use).
std::size_t Nakrojeno();
std::size_t Volnych(std::size_t paVelikost);

} // namespace bloky_pameti

// Base of a class whose objects take their memory from the pools: its operator new and delete
// (the sized delete gets the size of the object's own class through a virtual destructor).
struct TPametZBloku {
    static void* operator new(std::size_t paVelikost) { return bloky_pameti::Vzit(paVelikost); }
    static void operator delete(void* paBlok, std::size_t paVelikost) noexcept {
        bloky_pameti::Vratit(paBlok, paVelikost);
    }
};
