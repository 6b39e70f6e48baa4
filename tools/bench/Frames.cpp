/*
 * Measures what the engine's frame costs over calling the same components' OnFrame in a plain
 * loop, then how much dearer that frame gets once 100,000 components without an OnFrame of their
 * own join the scene.
 */
#include "bench/Figures.h"
#include "platform/scene/Type.h"
#include "platform/scene/World.h"

namespace hm::bench {
namespace {

constexpr int kTickers = 10'000;
constexpr int kIdlers = 100'000;
constexpr int kRounds = 301;
constexpr float kFrame = 1.0f / 60;

template <int Amount>
struct Ticker final : Component {
    void OnFrame() override { total += Amount; }
    unsigned total = 0;
};

using TickerA = Ticker<1>;
using TickerB = Ticker<2>;
using TickerC = Ticker<3>;
using TickerD = Ticker<4>;
struct Idler final : Component {};

HM_COMPONENT(TickerA);
HM_COMPONENT(TickerB);
HM_COMPONENT(TickerC);
HM_COMPONENT(TickerD);
HM_COMPONENT(Idler);

}  // namespace

void MeasureFrames() {
    Engine engine;
    std::vector<Component*> tickers;
    // The four types alternate in the list, so the bare loop meets a different override at each
    // step.
    for (int i = 0; i < kTickers / 4; ++i) {
        tickers.push_back(&CreateObject("A").Add<TickerA>());
        tickers.push_back(&CreateObject("B").Add<TickerB>());
        tickers.push_back(&CreateObject("C").Add<TickerC>());
        tickers.push_back(&CreateObject("D").Add<TickerD>());
    }
    const auto frame = [&] { engine.RunFrame(kFrame); };
    const auto bareLoop = [&] {
        for (Component* ticker : tickers) ticker->OnFrame();
    };
    // Run untimed, so that the new components' first frame stays out of the ratio.
    frame();
    const double without = MedianRatio(kRounds, frame, bareLoop);
    Report("tick_ratio", without);

    // Both frames are measured against the bare loop, which takes the machine's changing speed out.
    for (int i = 0; i < kIdlers; ++i) CreateObject("Idle").Add<Idler>();
    frame();
    // Dividing the ratios cancels the bare loop: 1.5 before and 1.8 after print 1.2.
    Report("idle_ratio", MedianRatio(kRounds, frame, bareLoop) / without);
}

}  // namespace hm::bench
