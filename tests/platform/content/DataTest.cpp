/*
 * Loads scenes and templates from YAML text and checks the objects that come out of it, the calls
 * that its events make and the problems that it reports. Witness is the probe throughout: its
 * fields show how values and references were resolved, and its journal shows which calls arrived
 * and in what order. The table of mistakes pairs a short text with the start of the one message
 * that it must give.
 */
#include "support/EngineTest.h"
#include "support/Witness.h"

namespace hm {
namespace {

using Data = EngineTest;

// A value passes through two levels of parameters: North's id becomes the Lamp's key, and
// $(key)Lit makes it northLit. South passes no id, so House's default gives houseLit.
TEST_F(Data, TemplatesNestWithParametersOverridesAndNearestReferences) {
    LoadScene(R"(
        layer Props: 9
        template Lamp:
          params: {key: lamp, count: 1}
          Witness: {key: $(key)Lit, count: $count, mood: wild, object: Bulb}
          children: [{name: Bulb}]
        template House:
          params: {id: house}
          layer: Props
          children:
            - {template: Lamp, with: {key: $id, count: 4}, Witness: {peer: Mayor}}
        scene Test:
          - {template: House, name: North, with: {id: north}}
          - template: House
            name: South
            overrides:
              Lamp: {Witness: {count: 7, peer: North/Lamp}}
              Lamp/Bulb: {position: [0, 2, 0]}
          - {name: Mayor, Witness: {}}
    )");
    const auto& north = Get<Witness>("North/Lamp");
    const auto& south = Get<Witness>("South/Lamp");
    EXPECT_EQ(north.key, "northLit");
    EXPECT_EQ(north.count, 4);
    EXPECT_EQ(north.peer, &Get<Witness>("Mayor"));
    // Each house holds a Bulb, and the template's plain reference must pick the one in its own
    // house. The path used here leaves out the Lamp in between.
    EXPECT_EQ(north.object, &Object("North/Bulb"));
    EXPECT_EQ(south.key, "houseLit");
    // The scene's override beats the 4 that House passes to the Lamp, while fields it does not
    // name, such as mood, keep the template's value.
    EXPECT_EQ(south.count, 7);
    EXPECT_EQ(south.mood, Witness::Mood::wild);
    EXPECT_EQ(south.peer, &north);
    EXPECT_EQ(south.object->Position().y, 2);
    // The layer is set on House alone and reaches the Bulb two levels below.
    EXPECT_EQ(south.object->Layer(), 9);
}

TEST_F(Data, SceneEventsCallWithFixedAndPassedArgumentsAndSkipWhatIsGone) {
    LoadScene(R"(
        scene Test:
          - name: A
            Witness:
              counted: [[B, Witness.Add], [B, Witness.Add, 100]]
              plain: [[., Witness.Meet, B], [B, Witness.Note, hello], [B, SetActive, false], [B, Destroy]]
          - {name: B, Witness: {}}
    )");
    Step();
    // The first call has no argument of its own and takes the 5 that is fired; the second keeps
    // its fixed 100, so the count ends at 105.
    Get<Witness>("A").counted.Fire(5);
    EXPECT_EQ(Get<Witness>("B").count, 105);
    // Empties the journal, so that the comparison below sees only what plain causes.
    Witness::TakeJournal();
    Get<Witness>("A").plain.Fire();
    Step();
    // By now B is destroyed. This firing must add nothing to the journal, not even through the
    // call on A itself, whose argument was B.
    Get<Witness>("A").plain.Fire();
    EXPECT_EQ(Witness::TakeJournal(), "A:B B:hello B:disable B:destroy");
}

TEST_F(Data, EachMistakeIsReportedWithItsFileLineAndField) {
    // The line is that of the faulty entry, counted from 1; for a repeated key or id it is the
    // second use. Where a message ends right after the line, as for the unclosed brace and the
    // 10000 open brackets, its wording is left free, but there still has to be a message.
    const std::pair<std::string, std::string> cases[] = {
        {"scene S:\n- Witnes: {}", "test.yaml:2: Witnes: unknown component type"},
        {"scene S:\n- Witness:\n    cont: 1", "test.yaml:3: Witness.cont: unknown field"},
        {"scene S:\n- postion: 1", "test.yaml:2: postion: unknown field"},
        {"scene S:\n- Witness: {count: 1.5}", "test.yaml:2: Witness.count: expected a whole number"},
        {"scene S:\n- Witness: {size: inf}", "test.yaml:2: Witness.size: expected a number"},
        {"scene S:\n- Witness: {size: 0}", "test.yaml:2: Witness.size: expected a number above 0"},
        {"scene S:\n- Witness: {mood: sad}", "test.yaml:2: Witness.mood: expected one of calm, wild"},
        {"scene S:\n- position: [1, 2]", "test.yaml:2: position: expected a list of 3 numbers"},
        {"scene S:\n- layer: 32", "test.yaml:2: layer: expected a layer from 0 to 31"},
        {"scene S:\n- Witness: {spawn: Ghost}", "test.yaml:2: Witness.spawn: unknown template 'Ghost'"},
        {"scene S:\n- Witness: {object: Ghost}", "test.yaml:2: Witness.object: no object 'Ghost'"},
        {"scene S:\n- Witness: {object: ..}", "test.yaml:2: Witness.object: no object '..'"},
        {"scene S:\n- name: B\n- Witness: {peer: B}", "test.yaml:3: Witness.peer: 'B' has no Witness"},
        {"scene S:\n- name: B\n- name: B\n- Witness: {object: B}",
         "test.yaml:4: Witness.object: 'B' could be"},
        {"scene S:\n- Witness: {plain: [[., Witness.Fly]]}",
         "test.yaml:2: Witness.plain: 'Witness.Fly' is an unknown"},
        {"scene S:\n- Witness: {plain: [[., Witness.Add]]}",
         "test.yaml:2: Witness.plain: 'Witness.Add' needs an"},
        {"scene S:\n- Witness: {key: k}\n- Witness: {key: k}", "test.yaml:3: Witness.key: 'k' of"},
        {"template A: {Witness: {id: x}}\ntemplate B: {Witness: {id: x}}",
         "test.yaml:2: Witness.id: 'x' of B"},
        {"template A:\n  children: [{template: A}]", "test.yaml:2: template: 'A' contains itself"},
        {"template A: {}\nscene S:\n- {template: A, with: {x: 1}}",
         "test.yaml:3: with: 'A' has no parameter 'x'"},
        {"template A: {}\nscene S:\n- {template: A, overrides: {B: {}}}",
         "test.yaml:3: overrides.B: 'A' has no such"},
        {"template A: {Witness: {object: B}}\nscene S: [{name: B, template: A, Witness: {spawn: A}}]",
         "test.yaml:1: Witness.object: no object 'B'"},
        {"scene S:\n- name: A\n  name: B", "test.yaml:3: name: duplicate key"},
        {"sceen S: []", "test.yaml:1: sceen S: unknown kind of asset"},
        {"scene S:\n- {name: A", "test.yaml:2: "},
        {"scene S: " + std::string(10000, '['), "test.yaml:1: "},
        {"scene S:\n- Witness: {term: Hi}", "test.yaml:2: Witness.term: unknown term 'Hi'"},
        {"language en: E\nlanguage ru: R\nterms T:\n  Hi: {en: Hi}",
         "test.yaml:4: T.Hi: missing from the language 'ru'"},
    };
    for (const auto& [yaml, mistake] : cases) {
        // Names and problems of one case must not reach the next, as many of them define the same
        // scene S or template A.
        Restart();
        AddData(yaml);
        // ElementsAre with a single matcher also demands that there is exactly one problem, so a
        // mistake may not set off others after it.
        EXPECT_THAT(DataProblems(), testing::ElementsAre(testing::StartsWith(mistake)));
    }
}

}  // namespace
}  // namespace hm
