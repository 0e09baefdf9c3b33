/*
 * Declares the builders of enemies and shots, grouped by the source file that defines them. They
 * share one signature, a node to fill and no result, so that each can be registered as a template.
 */
#pragma once

#include "foundation/common.h"

// The recipes that RegisterEnemyTemplates registers.
namespace ringfall {

// ground_enemies.cpp
void BuildWalker(Node& node);
void BuildBigWalker(Node& node);
void BuildJumper(Node& node);
void BuildBigJumper(Node& node);
void BuildGrenadier(Node& node);

// air_enemies.cpp
void BuildFlyer(Node& node);
void BuildBigFlyer(Node& node);
void BuildFlyingShooter(Node& node);
void BuildRusher(Node& node);
void BuildBigRusher(Node& node);

// turrets.cpp
void BuildSpinner(Node& node);
void BuildTripleLauncher(Node& node);

// enemy_shots.cpp
void BuildEnemyBullet(Node& node);
void BuildEnemyGrenade(Node& node);

}  // namespace ringfall
