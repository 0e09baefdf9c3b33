/*
 * Runs each template by itself in a quiet round for up to eight seconds, then requires that no
 * error was logged and that nothing from Prefab/Eff/ is left.
 */
#include "battle/world/world_test.h"
#include "engine/scene/template.h"

namespace ringfall {
namespace {

using TemplatesTest = WorldTest;

// A missing child, clip, sound or text logs an error, which fails the test.
TEST_F(TemplatesTest, EveryTemplateLivesOnItsOwnAndEffectsCleanUp) {
  StartQuietRound();
  const std::vector<std::string> paths = Template::AllPaths();
  ASSERT_GE(paths.size(), 36u);
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const Template recipe = Template::Load(path);
    // HealitemUI is the one UI template that is placed in the world instead of under the form.
    const bool onCanvas = path.starts_with("Prefab/UI/") && path != "Prefab/UI/HealitemUI";
    const Handle<Node> node =
        onCanvas ? recipe.Instantiate(Ui("ItemFlyForm")) : recipe.Instantiate({3, 4});
    RunUntil(
        [&] {
          // Healing at each check keeps a hostile template from wearing the player down.
          Player().SetCurHP(Player().MaxHP());
          return !node;
        },
        8);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
    EXPECT_FALSE(node && path.starts_with("Prefab/Eff/"));
    if (node) node->Destroy();
    Game().ClearEnemyObj();
    Game().ClearEnemyBullet();
  }
}

}  // namespace
}  // namespace ringfall
