/*
 * Turns the renderer's latest texture figures into a few lines of text on each late frame.
 * Summarise returns early when there is nothing to compare, and otherwise reports the use of the
 * budget, the highest need and some advice. That highest need is the only figure carried from
 * frame to frame; it can only rise until OnStart clears it.
 */
#include "game/core/utility/ShowTextureStreamingSummary.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Type.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widget.h"

namespace hm {
namespace {

constexpr std::uint64_t kMebibyte = 1 << 20;

// Rounds down, so 1 of 3 gives 33. An empty whole gives 0 instead of a division by zero, and the
// result may pass 100: 300 of 200 gives 150.
int Percent(std::uint64_t part, std::uint64_t whole) {
    return whole == 0 ? 0 : int(part * 100 / whole);
}

}  // namespace

HM_COMPONENT(ShowTextureStreamingSummary);

void ShowTextureStreamingSummary::Describe(Type<ShowTextureStreamingSummary>& type) {
    using Self = ShowTextureStreamingSummary;
    type.Field("X", &Self::X)
        .Field("Y", &Self::Y)
        .Field("MemoryBudgetPercentThreshold", &Self::MemoryBudgetPercentThreshold)
        .Field("TextureStreamingPercentThreshold", &Self::TextureStreamingPercentThreshold);
}

std::string ShowTextureStreamingSummary::HumanReadableSize(std::uint64_t bytes) {
    return fmt::format("{:.1f}M", double(bytes) / kMebibyte);
}

void ShowTextureStreamingSummary::OnStart() {
    HighestDesiredTextureMemory = 0;
    // Y counts downwards from the top and the anchored position upwards, hence the sign.
    if (auto* widget = Object().Get<Widget>()) widget->SetAnchoredPosition({X, -Y});
}

void ShowTextureStreamingSummary::OnLateFrame() {
    if (auto* text = Object().Get<Text>()) text->SetText(Summarise(Use<Renderer>().LastCost().textures));
}

std::string ShowTextureStreamingSummary::Summarise(const TextureFigures& figures) {
    std::string lines = figures.supported ? "" : "This device cannot stream textures.\n";
    // The early returns leave the highest need untouched, and they keep the divisors used further
    // down above zero.
    if (!figures.active) return lines + "Texture streaming is not active.";
    if (figures.budgetMebibytes == 0) return lines + "The texture budget is 0.";
    if (figures.total == 0) return lines + "No texture memory is needed.";

    std::uint64_t& highest = HighestDesiredTextureMemory;
    highest = std::max(highest, figures.desired);
    // The budget comes in mebibytes and the other sizes in bytes, so it is converted before they
    // are compared.
    const std::uint64_t budget = figures.budgetMebibytes * kMebibyte;
    const int use = Percent(figures.desired, budget);
    lines += fmt::format("Using {}% of the {} budget.", use, HumanReadableSize(budget));

    // The highest need decides here, not the present one: with a budget of 512 MiB and a peak of
    // 600 MiB the line says 88.0M, even after the need has fallen.
    if (highest > budget) {
        lines +=
            fmt::format("\nThe highest need was {} over the budget.", HumanReadableSize(highest - budget));
    } else {
        // An earlier peak can exceed the present total; the minimum keeps the unsigned difference
        // from wrapping and makes the saving 0.
        lines += fmt::format("\nStreaming saves at least {}: the highest need was {}% of all textures.",
                             HumanReadableSize(figures.total - std::min(highest, figures.total)),
                             Percent(highest, figures.total));
    }
    // At the default of 80, a need of 300 MiB in a budget of 512 MiB is 58%, so 300.0M is
    // suggested. From the threshold up to a full budget there is no advice on its size.
    if (use < MemoryBudgetPercentThreshold) {
        lines += fmt::format("\nLower the budget towards {}.", HumanReadableSize(figures.desired));
    } else if (budget < figures.desired) {
        lines += fmt::format("\nRaise the budget above {}.", HumanReadableSize(figures.desired));
    }
    // Compares the share that does stream: with 600 of 1000 bytes not streamed it is 40%, below
    // the default of 50.
    if (Percent(figures.total - figures.notStreamed, figures.total) < TextureStreamingPercentThreshold) {
        lines += "\nLet more textures stream.";
    }
    if (!figures.discardsUnusedLevels) lines += "\nDiscard unused mip levels to save more.";
    return lines;
}

}  // namespace hm
