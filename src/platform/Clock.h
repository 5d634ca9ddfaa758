// SPDX-License-Identifier: GPL-3.0-or-later
// Millisecond clocks: the real one, and a virtual one that moves only when told to.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint64_t NowMs() const = 0;
    virtual bool IsVirtual() const { return false; }
};

// Milliseconds since the platform layer started.
class RealClock final : public Clock {
public:
    std::uint64_t NowMs() const override;
};

// Time that moves only by Set/Advance; the event loop advances it in WaitMs, Sleep and
// AdvanceBy instead of sleeping.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::uint64_t startMs = 0) : now_(startMs) {}
    std::uint64_t NowMs() const override { return now_; }
    bool IsVirtual() const override { return true; }
    void Set(std::uint64_t ms) { now_ = ms; }
    void Advance(std::uint64_t ms) { now_ += ms; }

private:
    std::uint64_t now_;
};

}  // namespace platform
