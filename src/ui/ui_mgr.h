#pragma once

#include "foundation/common.h"
#include "foundation/scene_singleton.h"

namespace engine {
class Camera;
class UiRect;
}  // namespace engine

namespace ringfall {

class GameForm;
class GameOverForm;
class GMForm;
class GuideForm;
class HomeForm;
class PauseForm;
class PlayerAssetsForm;
class RandomCardsForm;
class SettingForm;
class ShopForm;
class UpgradeForm;

// Sits on the interface's root, finds the forms among its children and hands them to the rest of
// the game. Forms exist from the start and are only ever opened and closed.
class UIMgr : public SceneSingleton<UIMgr> {
 public:
  static inline Handle<Camera> UICam;
  static inline Handle<ringfall::GameForm> GameForm;
  static inline Handle<ringfall::UpgradeForm> UpgradeForm;
  static inline Handle<ringfall::RandomCardsForm> RandomCardsForm;
  static inline Handle<ringfall::HomeForm> HomeForm;
  static inline Handle<ringfall::GameOverForm> GameOverForm;
  static inline Handle<ringfall::PauseForm> PauseForm;
  static inline Handle<ringfall::PlayerAssetsForm> PlayerAssetsForm;
  static inline Handle<ringfall::ShopForm> ShopForm;
  static inline Handle<ringfall::SettingForm> SettingForm;
  static inline Handle<ringfall::GuideForm> GuideForm;
  static inline Handle<ringfall::GMForm> GMForm;
  // The layers of the flying icons, and of the confirm box and the toasts.
  static inline Handle<UiRect> ItemFlyForm;
  static inline Handle<UiRect> ChackBoxForm;

  void Init();
  // Closes every form but the coin counter, and opens the home form.
  static void ResetUI();

  void OnStart() override { ResetUI(); }
};

}  // namespace ringfall
