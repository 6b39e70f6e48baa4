#include "support/EngineTest.h"
#include "support/Recorder.h"

namespace hm {
namespace {

using Data = EngineTest;

TEST_F(Data, TemplatesNestWithParametersOverridesAndNearestReferences) {
    LoadScene(R"(
        layer Props: 9
        template Lamp:
          params: {key: lamp, count: 1}
          Recorder: {key: $(key)Lit, count: $count, mood: wild, object: Bulb}
          children: [{name: Bulb}]
        template House:
          params: {id: house}
          layer: Props
          children:
            - {template: Lamp, with: {key: $id, count: 4}, Recorder: {peer: Mayor}}
        scene Test:
          - {template: House, name: North, with: {id: north}}
          - template: House
            name: South
            overrides:
              Lamp: {Recorder: {count: 7, peer: North/Lamp}}
              Lamp/Bulb: {position: [0, 2, 0]}
          - {name: Mayor, Recorder: {}}
    )");
    const auto& north = Get<Recorder>("North/Lamp");
    const auto& south = Get<Recorder>("South/Lamp");
    EXPECT_EQ(north.key, "northLit");
    EXPECT_EQ(north.count, 4);
    EXPECT_EQ(north.peer, &Get<Recorder>("Mayor"));
    EXPECT_EQ(north.object, &Object("North/Bulb"));
    EXPECT_EQ(south.key, "houseLit");
    EXPECT_EQ(south.count, 7);
    EXPECT_EQ(south.mood, Recorder::Mood::wild);
    EXPECT_EQ(south.peer, &north);
    EXPECT_EQ(south.object->Position().y, 2);
    EXPECT_EQ(south.object->Layer(), 9);
}

TEST_F(Data, SceneEventsCallWithFixedAndPassedArgumentsAndSkipWhatIsGone) {
    LoadScene(R"(
        scene Test:
          - name: A
            Recorder:
              counted: [[B, Recorder.Add], [B, Recorder.Add, 100]]
              plain: [[., Recorder.Meet, B], [B, Recorder.Note, hello], [B, SetActive, false], [B, Destroy]]
          - {name: B, Recorder: {}}
    )");
    Step();
    Get<Recorder>("A").counted.Fire(5);
    EXPECT_EQ(Get<Recorder>("B").count, 105);
    Recorder::TakeJournal();
    Get<Recorder>("A").plain.Fire();
    Step();
    Get<Recorder>("A").plain.Fire();
    EXPECT_EQ(Recorder::TakeJournal(), "A:B B:hello B:disable B:destroy");
}

TEST_F(Data, EachMistakeIsReportedWithItsFileLineAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {"scene S:\n- Recordr: {}", "test.yaml:2: Recordr: unknown component type"},
        {"scene S:\n- Recorder:\n    cont: 1", "test.yaml:3: Recorder.cont: unknown field"},
        {"scene S:\n- postion: 1", "test.yaml:2: postion: unknown field"},
        {"scene S:\n- Recorder: {count: 1.5}", "test.yaml:2: Recorder.count: expected a whole number"},
        {"scene S:\n- Recorder: {size: nan}", "test.yaml:2: Recorder.size: expected a number"},
        {"scene S:\n- Recorder: {size: 0}", "test.yaml:2: Recorder.size: expected a number above 0"},
        {"scene S:\n- Recorder: {mood: sad}", "test.yaml:2: Recorder.mood: expected one of calm, wild"},
        {"scene S:\n- position: [1, 2]", "test.yaml:2: position: expected a list of 3 numbers"},
        {"scene S:\n- layer: 32", "test.yaml:2: layer: expected a layer from 0 to 31"},
        {"scene S:\n- Recorder: {spawn: Ghost}", "test.yaml:2: Recorder.spawn: unknown template 'Ghost'"},
        {"scene S:\n- Recorder: {object: Ghost}", "test.yaml:2: Recorder.object: no object 'Ghost'"},
        {"scene S:\n- Recorder: {object: ..}", "test.yaml:2: Recorder.object: no object '..'"},
        {"scene S:\n- name: B\n- Recorder: {peer: B}", "test.yaml:3: Recorder.peer: 'B' has no Recorder"},
        {"scene S:\n- name: B\n- name: B\n- Recorder: {object: B}",
         "test.yaml:4: Recorder.object: 'B' could be"},
        {"scene S:\n- Recorder: {plain: [[., Recorder.Fly]]}",
         "test.yaml:2: Recorder.plain: 'Recorder.Fly' is an unknown"},
        {"scene S:\n- Recorder: {plain: [[., Recorder.Add]]}",
         "test.yaml:2: Recorder.plain: 'Recorder.Add' needs an"},
        {"scene S:\n- Recorder: {key: k}\n- Recorder: {key: k}", "test.yaml:3: Recorder.key: 'k' of"},
        {"template A: {Recorder: {id: x}}\ntemplate B: {Recorder: {id: x}}",
         "test.yaml:2: Recorder.id: 'x' of B"},
        {"template A:\n  children: [{template: A}]", "test.yaml:2: template: 'A' contains itself"},
        {"template A: {}\nscene S:\n- {template: A, with: {x: 1}}",
         "test.yaml:3: with: 'A' has no parameter 'x'"},
        {"template A: {}\nscene S:\n- {template: A, overrides: {B: {}}}",
         "test.yaml:3: overrides.B: 'A' has no such"},
        {"template A: {Recorder: {object: B}}\nscene S: [{name: B, template: A, Recorder: {spawn: A}}]",
         "test.yaml:1: Recorder.object: no object 'B'"},
        {"scene S:\n- name: A\n  name: B", "test.yaml:3: name: duplicate key"},
        {"sceen S: []", "test.yaml:1: sceen S: unknown kind of asset"},
        {"scene S:\n- {name: A", "test.yaml:2: "},
        {"scene S: " + std::string(10000, '['), "test.yaml:1: "},
        {"scene S:\n- Recorder: {term: Hi}", "test.yaml:2: Recorder.term: unknown term 'Hi'"},
        {"language en: E\nlanguage ru: R\nterms T:\n  Hi: {en: Hi}",
         "test.yaml:4: T.Hi: missing from the language 'ru'"},
    };
    for (const auto& [yaml, mistake] : cases) {
        Restart();
        AddData(yaml);
        EXPECT_THAT(DataProblems(), testing::ElementsAre(testing::StartsWith(mistake)));
    }
}

}  // namespace
}  // namespace hm
