/*
 * Counts the calls made to a disk and lets the chosen one fail, so that storing can be tested at
 * each point where it may break off. The overrides ask Due, which does the counting, and then
 * either Strike or go on. The caller owns `stepsLeft`, has to keep it alive, and can read from it
 * how far the work came.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "backends/posix/PosixDisk.h"

namespace hm {

/// The real disk with one step sabotaged, counted down in `stepsLeft`. A sabotaged write leaves half of its
/// content behind. From that step on, `FailForGood` refuses everything; `Full` and `ReadOnly` every change.
class FaultyDisk final : public PosixDisk {
public:
    enum class Fault { FailOnce, FailForGood, Full, ReadOnly, Kill };

    FaultyDisk(Fault fault, int& stepsLeft) : fault(fault), stepsLeft(stepsLeft) {}

    std::error_code Read(const Path& file, Bytes& content) override {
        return !TakesReads() && Due() ? Strike() : PosixDisk::Read(file, content);
    }
    std::error_code MakeFolder(const Path& folder) override {
        return Due() ? Strike() : PosixDisk::MakeFolder(folder);
    }
    std::error_code Write(const Path& file, std::span<const std::uint8_t> content) override {
        unsynced.push_back(file);
        if (!Due()) return PosixDisk::Write(file, content);
        // The half is written before Strike, since with Kill nothing after it runs.
        if (fault != Fault::ReadOnly) PosixDisk::Write(file, content.first(content.size() / 2));
        return Strike();
    }
    std::error_code Sync(const Path& file) override {
        if (Due()) return Strike();
        std::erase(unsynced, file);
        return {};
    }
    std::error_code Rename(const Path& from, const Path& to) override {
        EXPECT_THAT(unsynced, testing::Not(testing::Contains(from)));
        return Due() ? Strike() : PosixDisk::Rename(from, to);
    }
    std::error_code Remove(const Path& file) override { return Due() ? Strike() : PosixDisk::Remove(file); }

private:
    // With `stepsLeft` at 2, two calls pass and the third brings it to -1 and fails. FailOnce lets
    // the fourth pass again. Read asks TakesReads first, so on a full or read-only disk reads are
    // not counted.
    bool Due() {
        const bool forGood = fault == Fault::FailForGood || TakesReads();
        return --stepsLeft == -1 || (stepsLeft < 0 && forGood);
    }
    bool TakesReads() const { return fault == Fault::Full || fault == Fault::ReadOnly; }
    std::error_code Strike() const {
        if (fault == Fault::Kill) std::raise(SIGKILL);
        return std::make_error_code(fault == Fault::ReadOnly ? std::errc::read_only_file_system
                                                             : std::errc::no_space_on_device);
    }

    Fault fault;
    int& stepsLeft;
    std::vector<Path> unsynced;
};

}  // namespace hm
