#include "game/Save/ItemInfoSaver.h"
#include "platform/audio/AudioSource.h"
#include "support/ProfileTest.h"

namespace hm {
namespace {

using ComponentSaversTest = ProfileTest;

// The crate's flags are those of the run that saved it, or of the scene that loads it.
std::string Town(bool crateSavesScale) {
    return fmt::format(R"(
sound Hum: {{seconds: 2, layers: [{{}}]}}
scene Test:
  - {{name: Manager, SaveManager: {{}}}}
  - name: Crate
    TransformSaver: {{uniqueKey: crate, saveRotation: false, saveScale: {}}}
  - name: Radio
    AudioSource: {{clip: Hum, loop: true}}
    AudioSourceSaver: {{uniqueKey: radio}}
  - name: Generator
    AudioSource: {{clip: Hum, loop: true, autoplay: true}}
    AudioSourceSaver: {{uniqueKey: generator}}
  - name: Lever
    ItemInfoSaver: {{}}
    CanInteractSaver: {{uniqueKey: lever}}
)",
                       crateSavesScale);
}

TEST_F(ComponentSaversTest, OrdinaryComponentsComeBackAsTheyWereSaved) {
    LoadScene(Town(true));
    Step();
    SceneObject& crate = Object("Crate");
    crate.SetPose(Vec3(1, 2, 3), glm::angleAxis(1.0f, Vec3(0, 1, 0)));
    crate.SetLocalScale(Vec3(2));
    auto& radio = Get<AudioSource>("Radio");
    radio.SetVolume(0.3f);
    radio.SetPitch(0.8f);
    radio.Play();
    Get<AudioSource>("Generator").Stop();
    Get<ItemInfoSaver>("Lever").CanInteractBool = false;

    // The scene that loads the crate saves no scale of it, but the scale in the file is still applied.
    SaveAndContinue(Town(false));
    EXPECT_EQ(Object("Crate").Position(), Vec3(1, 2, 3));
    EXPECT_EQ(Object("Crate").Rotation(), Quat(1, 0, 0, 0));
    EXPECT_EQ(Object("Crate").LocalScale(), Vec3(2));
    EXPECT_TRUE(Get<AudioSource>("Radio").IsPlaying());
    EXPECT_FLOAT_EQ(Get<AudioSource>("Radio").Volume(), 0.3f);
    EXPECT_FLOAT_EQ(Get<AudioSource>("Radio").Pitch(), 0.8f);
    // Silent when saved is not a reason to stop a sound.
    EXPECT_TRUE(Get<AudioSource>("Generator").IsPlaying());
    EXPECT_FALSE(Get<ItemInfoSaver>("Lever").CanInteractBool);

    Object("Crate").SetLocalScale(Vec3(3));
    SaveAndContinue(Town(false));
    EXPECT_EQ(Object("Crate").LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace hm
