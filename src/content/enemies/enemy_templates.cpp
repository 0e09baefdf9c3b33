/*
 * Ties each enemy's and shot's prefab path to the function that builds it. The paths are plain
 * strings that nothing checks at compile time, so their spelling, such as "Enemys" or
 * "EnemyTriGrn", must match the code that asks for them. A new enemy needs a declaration in
 * enemy_templates.h and a line here.
 */
#include "content/enemies/enemy_templates.h"

#include "content/content.h"
#include "engine/scene/template.h"

namespace ringfall {

void RegisterEnemyTemplates() {
  Template::Register("Prefab/Enemys/Enemy", BuildWalker);
  Template::Register("Prefab/Enemys/EnemyBig", BuildBigWalker);
  Template::Register("Prefab/Enemys/EnemyJumper", BuildJumper);
  Template::Register("Prefab/Enemys/EnemyJumperBig", BuildBigJumper);
  Template::Register("Prefab/Enemys/EnemyGren", BuildGrenadier);
  Template::Register("Prefab/Enemys/EnemyFly", BuildFlyer);
  Template::Register("Prefab/Enemys/EnemyFlyBig", BuildBigFlyer);
  Template::Register("Prefab/Enemys/EnemyFlyShoot", BuildFlyingShooter);
  Template::Register("Prefab/Enemys/EnemyRush", BuildRusher);
  Template::Register("Prefab/Enemys/EnemyRushBig", BuildBigRusher);
  Template::Register("Prefab/Enemys/EnemySpin", BuildSpinner);
  Template::Register("Prefab/Enemys/EnemyTriGrn", BuildTripleLauncher);
  Template::Register("Prefab/Bullets/EnemyBlt", BuildEnemyBullet);
  Template::Register("Prefab/Bullets/EnemyGBlt", BuildEnemyGrenade);
}

}  // namespace ringfall
