// SPDX-License-Identifier: GPL-2.0-or-later
#include "tests/support/allocation_watch.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {
std::size_t Held = 0;      // bytes held through operator new now
std::size_t Start = 0;     // Held when the watch began
std::size_t Highest = 0;   // the most held since
std::size_t Budget = 0;    // 0: no budget

// Counts a block by malloc_usable_size, which can exceed the request, so Release can subtract the
// same figure without a stored size.
void *Allocate(std::size_t size)
{
    // Tested before malloc, so a refusal changes nothing. With Start 1000 and Budget 500, a
    // request for 200 is refused once Held passes 1300.
    if (Budget != 0 && Held + size > Start + Budget)
        return nullptr;
    // malloc(0) may return null, which would read as a failed allocation.
    void *block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr)
        return nullptr;
    Held += malloc_usable_size(block);
    if (Held > Highest)
        Highest = Held;
    return block;
}

void Release(void *block)
{
    if (block == nullptr)
        return;
    // Measured before free, because the block may not be queried afterwards.
    Held -= malloc_usable_size(block);
    std::free(block);
}

void *AllocateOrThrow(std::size_t size)
{
    void *block = Allocate(size);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}
}  // namespace

AllocationWatch::AllocationWatch(std::size_t budget)
{
    // Highest starts level with Held, so Peak begins at 0 and its subtraction cannot wrap.
    Start = Highest = Held;
    Budget = budget;
}

// Lifts the budget only. Counting goes on, since blocks taken during the watch may be released
// after it.
AllocationWatch::~AllocationWatch() { Budget = 0; }

std::size_t AllocationWatch::Peak() const { return Highest - Start; }

void *operator new(std::size_t size) { return AllocateOrThrow(size); }
void *operator new[](std::size_t size) { return AllocateOrThrow(size); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept { return Allocate(size); }
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept { return Allocate(size); }
void operator delete(void *block) noexcept { Release(block); }
void operator delete[](void *block) noexcept { Release(block); }
void operator delete(void *block, std::size_t) noexcept { Release(block); }
void operator delete[](void *block, std::size_t) noexcept { Release(block); }
void operator delete(void *block, const std::nothrow_t &) noexcept { Release(block); }
void operator delete[](void *block, const std::nothrow_t &) noexcept { Release(block); }
