// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// A process-wide switch set for as long as a run (or a part of one) lives:
// set on construction, and put back on destruction to what it was found at,
// so runs nest and a test that changes one leaves the process as it was.
// `read` and `set` are the switch's own functions.
template <typename Value>
class ScopedSwitch {
public:
    using Read = Value (*)();
    using Set = void (*)(Value);

    ScopedSwitch(Read read, Set set, Value value) : set_(set), found_(read()) { set_(value); }
    ~ScopedSwitch() { set_(found_); }
    ScopedSwitch(const ScopedSwitch &) = delete;
    ScopedSwitch &operator=(const ScopedSwitch &) = delete;

private:
    Set set_;
    Value found_;
};
