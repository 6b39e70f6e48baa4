#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "backends/bullet/BulletPhysics.h"
#include "backends/yaml/YamlData.h"
#include "platform/scene/Scenes.h"

namespace hm {

EngineTest::EngineTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "hollowmere-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder = pattern;
    log::SetSink([this](log::Level, std::string_view line) { logLines.emplace_back(line); });
    Restart();
}

EngineTest::~EngineTest() {
    engine.reset();
    log::SetSink({});
    if (HasFailure()) {
        for (const std::string& line : logLines) fmt::print("log: {}\n", line);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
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
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

void EngineTest::Restart() {
    engine.reset();
    engine = std::make_unique<Engine>();
    Provide(MakeBulletPhysics());
}

SceneObject& EngineTest::Object(std::string_view path) {
    SceneObject* object = Use<World>().FindObject(path);
    if (!object) throw std::runtime_error("there is no object " + std::string(path));
    return *object;
}

int EngineTest::Logged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        logLines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

}  // namespace hm
