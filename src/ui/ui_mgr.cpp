/*
 * Looks up the forms by the names of their nodes and fills the static handles, through which the
 * forms reach each other. Init has to run before ResetUI, since some Close methods already use
 * another form's handle, as PauseForm's does GameForm.
 */
#include "ui/ui_mgr.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "ui/forms/game_form.h"
#include "ui/forms/game_over_form.h"
#include "ui/forms/gm_form.h"
#include "ui/forms/guide_form.h"
#include "ui/forms/home_form.h"
#include "ui/forms/pause_form.h"
#include "ui/forms/player_assets_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/forms/setting_form.h"
#include "ui/forms/shop_form.h"
#include "ui/forms/upgrade_form.h"

namespace ringfall {
namespace {

using Forms = std::initializer_list<Handle<BaseForm>>;

template <class T>
void FindChild(const Node& root, const char* name, Handle<T>& found) {
  found = root.Find(name).Get<T>();
}

}  // namespace

void UIMgr::Init() {
  const Node& root = GetNode();
  UICam = root.TryGetAbove<Camera>();
  FindChild(root, "HomeForm", HomeForm);
  FindChild(root, "GameForm", GameForm);
  FindChild(root, "GameOverForm", GameOverForm);
  FindChild(root, "UpgradeForm", UpgradeForm);
  FindChild(root, "RandomCardsForm", RandomCardsForm);
  FindChild(root, "PauseForm", PauseForm);
  FindChild(root, "PlayerAssetsForm", PlayerAssetsForm);
  FindChild(root, "ShopForm", ShopForm);
  FindChild(root, "GMForm", GMForm);
  FindChild(root, "SettingForm", SettingForm);
  FindChild(root, "GuideForm", GuideForm);
  FindChild(root, "ItemFlyForm", ItemFlyForm);
  FindChild(root, "ChackBoxForm", ChackBoxForm);

  // A second pass, so that every handle is set before the first InitForm runs. ItemFlyForm and
  // ChackBoxForm are plain rectangles and have none to call.
  for (const auto& form :
       Forms{GameForm, PauseForm, UpgradeForm, RandomCardsForm, HomeForm, GameOverForm,
             PlayerAssetsForm, ShopForm, SettingForm, GuideForm, GMForm}) {
    form->InitForm();
  }
}

void UIMgr::ResetUI() {
  // The coin counter can be left out because opening the home form opens it too.
  for (const auto& form : Forms{GameForm, UpgradeForm, RandomCardsForm, GameOverForm, PauseForm,
                                ShopForm, SettingForm, GuideForm, GMForm}) {
    form->Close();
  }
  HomeForm->Open();
}

}  // namespace ringfall
