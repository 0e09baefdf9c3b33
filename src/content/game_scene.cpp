/*
 * Assembles the whole game scene under one root node. Physics layers and templates are set up
 * first, then the nodes follow, from the entry and the sound to the interface and the game
 * manager. Later steps use what earlier ones return: the camera needs the player's node, and the
 * manager is handed the player component.
 */
#include "battle/player/player_ctrl.h"
#include "battle/progression/const.h"
#include "battle/rounds/game_mgr.h"
#include "battle/tutorial/game_guide_mgr.h"
#include "content/content.h"
#include "content/entry_content.h"
#include "content/look.h"
#include "content/sound_content.h"
#include "content/ui/kit.h"
#include "content/world/arena_plan.h"
#include "content/world/play_view.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "ui/ui_mgr.h"

namespace ringfall {
namespace {

void SetUpPhysics() {
  using namespace Const::ColLayer;
  Physics::SetGravity(Arena::kGravity);
  // The player's own layer is paired with enemies, their bullets and hazards, but not with floors
  // or walls. Those meet the footing layer, which the player's solid foot box is on, so a new kind
  // of ground has to be paired with that layer.
  const std::pair<const char*, const char*> kMeetings[] = {
      {kFootingLayer, Floor},   {kFootingLayer, Wall},  {kFootingLayer, OneWayPlat},
      {Enemy, Floor},           {Enemy, Wall},          {Enemy, OneWayPlat},
      {Enemy, Player},          {Enemy, kShotLayer},    {Enemy, kHazardLayer},
      {EnemyBlt, Floor},        {EnemyBlt, Wall},       {EnemyBlt, Player},
      {EnemyBlt, kHazardLayer}, {Player, kHazardLayer},
  };
  for (const auto& [a, b] : kMeetings) Physics::LetLayersMeet(a, b);
}

void RegisterTemplates() {
  RegisterEffectTemplates();
  RegisterItemTemplates();
  RegisterZoneTemplates();
  RegisterProjectileTemplates();
  RegisterEnemyTemplates();
  RegisterBossTemplates();
  RegisterDialogTemplates();
  RegisterCardTemplates();
}

void AddCamera(Node& root, Node& target) {
  // The camera starts at the player's start position plus the same offset that the rig keeps, so
  // it is already in place when following begins.
  Node& node = root.AddChild("MainCamera", Const::PlayerStartPos + Const::CamStartOffset);
  node.Add<Camera>(Camera::Kind::World).background = Palette::kNavy;
  auto& rig = node.Add<FollowRig>();
  rig.offset = Const::CamStartOffset;
  // The rig follows this separate node and not the player. PlayView is given both the player and
  // the rig, and sits on the node in between.
  Node& focus = root.AddChild("CameraFocus", target.Position());
  focus.Add<PlayView>(target, rig);
  rig.target = focus;
}

void AddInterface(Node& root) {
  Node& camera = root.AddChild("UICamera", {0, 0, -10});
  camera.Add<Camera>(Camera::Kind::Interface);
  // The two z offsets cancel out, so the interface lies in the root's own plane, ten units from
  // its camera.
  Node& ui = camera.AddChild("UIRoot", {0, 0, 10});
  ui.Add<Canvas>();
  ui.Add<UIMgr>();

  // From back to front.
  BuildHomeForm(AddCover(ui, "HomeForm"));
  BuildGameForm(AddCover(ui, "GameForm"));
  BuildUpgradeForm(AddCover(ui, "UpgradeForm"));
  BuildRandomCardsForm(AddCover(ui, "RandomCardsForm"));
  BuildPauseForm(AddCover(ui, "PauseForm"));
  BuildGameOverForm(AddCover(ui, "GameOverForm"));
  BuildShopForm(AddCover(ui, "ShopForm"));
  BuildSettingForm(AddCover(ui, "SettingForm"));
  BuildPlayerAssetsForm(AddCover(ui, "PlayerAssetsForm"));
  // Gets no builder here, just a cover whose turn in this list puts it over the assets form and
  // under the guide.
  AddCover(ui, "ItemFlyForm");
  BuildGuideForm(AddCover(ui, "GuideForm"));
  BuildGMForm(AddCover(ui, "GMForm"));
  AddCover(ui, "ChackBoxForm");
}

}  // namespace

// The game manager comes last: its creation and start steps rely on everyone else's.
void BuildGameScene(Node& root, bool debug) {
  SetUpPhysics();
  RegisterTemplates();

  AddGameEntry(root, debug);
  AddSoundManager(root);
  root.AddChild("GameGuideMgr").Add<GameGuideMgr>();
  AddArena(root);
  PlayerCtrl& player = AddPlayer(root);
  AddCamera(root, player.GetNode());
  AddInterface(root);

  Node& node = root.AddChild("GameMgr");
  node.Add<ImpulseSource>();
  auto& game = node.Add<GameMgr>();
  game.m_Player = player;
  game.ReviveTime = 1;  // for the tutorial game; every other game sets its own
}

}  // namespace ringfall
