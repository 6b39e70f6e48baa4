/*
 * Compares saving 3,000 mixed values through the store with a bare write of the same bytes, so the
 * ratio shows what the store adds to the disk's own cost.
 */
#include <fmt/core.h>

#include "app/Folders.h"
#include "backends/json/JsonStore.h"
#include "backends/posix/PosixDisk.h"
#include "bench/Figures.h"

namespace hm::bench {

void MeasureStore() {
    constexpr int kValues = 3000;
    constexpr int kRounds = 51;
    KeyedValues values;
    for (int i = 0; i < kValues; ++i) {
        const std::string key = fmt::format("mainStreetObject{}Value", i);
        switch (i % 5) {
            case 0: values.Save(key, i); break;
            case 1: values.Save(key, static_cast<float>(i) * 0.37f); break;
            case 2: values.Save(key, Vec3(static_cast<float>(i) * 0.37f)); break;
            case 3: values.Save(key, key); break;
            default: values.Save(key, i % 2 == 0);
        }
    }
    const ScratchFolder folder;
    const auto store = OpenStore(folder.Path());
    // Encoded once outside the timing, so the bare write carries the same size but no encoding.
    const Bytes bytes = store->Encode(values);
    PosixDisk disk;
    // The file is synced before the rename, so the final name never points at unwritten data;
    // syncing the folder then makes the rename itself last.
    const auto bareWrite = [&] {
        disk.Write(folder.Path() / "bare.new", bytes);
        disk.Sync(folder.Path() / "bare.new");
        disk.Rename(folder.Path() / "bare.new", folder.Path() / "bare");
        disk.Sync(folder.Path());
    };
    Report("store_ratio", MedianRatio(
                              kRounds, [&] { store->Write("bench.save", values); }, bareWrite));
}

}  // namespace hm::bench
