// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstddef>

// The test program that links allocation_watch.cpp has its operator new and
// delete replaced by ones that count the bytes held through them, so a test
// can see what a piece of code holds at its peak, and make allocation fail
// beyond a budget. Only for single-threaded test programs.
class AllocationWatch {
public:
    // Starts counting from what is held now; with `budget`, any allocation
    // that would hold more than `budget` bytes beyond it throws
    // std::bad_alloc until the watch goes.
    explicit AllocationWatch(std::size_t budget = 0);
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch &) = delete;
    AllocationWatch &operator=(const AllocationWatch &) = delete;

    // The most bytes held at once beyond what was held at the start.
    std::size_t Peak() const;
};
