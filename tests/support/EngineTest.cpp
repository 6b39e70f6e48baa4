/*
 * Runs an engine frame by frame under a test's control and keeps its log lines. Data goes through
 * AddData into the library, LoadScene checks and loads it, and Step or RunFor then advance time.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>

#include "backends/bullet/BulletPhysics.h"
#include "backends/yaml/YamlData.h"
#include "platform/scene/Scenes.h"

namespace hm {

EngineTest::EngineTest() {
    log::SetSink([this](log::Level, std::string_view line) { logLines.emplace_back(line); });
    Restart();
}

EngineTest::~EngineTest() {
    // The engine goes first, so that what it logs while ending is still caught; the sink is
    // cleared before `logLines` dies.
    engine.reset();
    log::SetSink({});
    if (HasFailure()) {
        for (const std::string& line : logLines) fmt::print("log: {}\n", line);
    }
}

void EngineTest::AddData(const std::string& yaml) {
    Library& library = Use<Library>();
    library.Add(ParseYaml(yaml, "test.yaml", library.problems));
}

std::vector<std::string> EngineTest::DataProblems() {
    Scenes::CheckAllData();
    return Use<Library>().problems.Lines();
}

void EngineTest::LoadScene(const std::string& yaml) {
    AddData(yaml);
    ASSERT_THAT(DataProblems(), testing::IsEmpty());
    ASSERT_TRUE(Scenes::LoadNow("Test"));
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->RunFrame(frameSeconds);
}

void EngineTest::RunFor(float seconds) {
    // Rounded, as 0.25 / (1 / 60) may come out just under 15 and truncation would lose a frame.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

void EngineTest::Restart() {
    engine.reset();
    engine = std::make_unique<Engine>();
    Provide(MakeBulletPhysics());
}

int EngineTest::Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        logLines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace hm
