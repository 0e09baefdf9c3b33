#pragma once

#include "foundation/common.h"

// The pieces that the scene is built from, each defined in the folder of its topic.
namespace ringfall {

class PlayerAtrb6Poly;
class PlayerCtrl;

// Physics layers that only templates name: the solid parts that actors stand on, which meet the
// arena and nothing else; the player's projectiles; and the falling laser. game_scene.cpp says
// which layers meet.
inline constexpr char kFootingLayer[] = "Footing";
inline constexpr char kShotLayer[] = "PlayerShot";
inline constexpr char kHazardLayer[] = "Hazard";

// Registers every template and fills the root with the game's one scene.
void BuildGameScene(Node& root, bool debug);

void RegisterEffectTemplates();
void RegisterItemTemplates();
void RegisterZoneTemplates();
void RegisterProjectileTemplates();
void RegisterEnemyTemplates();
void RegisterBossTemplates();
void RegisterDialogTemplates();
void RegisterCardTemplates();

// The floor, walls and platforms, and the backdrop behind them.
void AddArena(Node& root);
PlayerCtrl& AddPlayer(Node& root);

// Each fills a form's node, which already has a rect that covers the screen.
void BuildHomeForm(Node& form);
void BuildGameForm(Node& form);
void BuildUpgradeForm(Node& form);
void BuildRandomCardsForm(Node& form);
void BuildPauseForm(Node& form);
void BuildGameOverForm(Node& form);
void BuildShopForm(Node& form);
void BuildSettingForm(Node& form);
void BuildPlayerAssetsForm(Node& form);
void BuildGuideForm(Node& form);
void BuildGMForm(Node& form);

// The attribute chart, as a child of the in-game form.
PlayerAtrb6Poly& AddAttributeChart(Node& gameForm);

}  // namespace ringfall
