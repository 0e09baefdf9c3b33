/*
 * Gives the card tests a game that stands on its card screen, with short names for the form, the
 * cards and the chart. OpenCards chains StartRun, which edits the saved run, and WinRound, which
 * ends the round by hand and waits for the form. Press and Buy then work the screen by touch, with
 * a pause for the animation after each tap.
 */
#pragma once

#include <map>

#include "support/game_test.h"
#include "ui/forms/game_form.h"
#include "ui/forms/random_cards_form.h"
#include "ui/widgets/card_btn.h"
#include "ui/widgets/passive_skil_detail.h"
#include "ui/widgets/player_atrb6_poly.h"

namespace ringfall {

// A game on its card screen, worked by touch.
class CardsTest : public GameTest {
 protected:
  using enum PlayerAtrbType;

  struct RunSetup {
    int points = 0;
    int level = 0;
    float hp = 999;
    std::map<PlayerAtrbType, int> levels;
  };

  static RandomCardsForm& Form() { return *UIMgr::RandomCardsForm; }
  static CardBtn& Card(int slot) { return *Form().m_Cards[slot]; }
  static PlayerAtrb6Poly& Chart() { return *UIMgr::GameForm->Player6Poly; }
  static PlayerAtrb6Poly::SkillLineUI& Axis(PlayerAtrbType type) {
    // The chart numbers its axes in its own way, so the type is translated first.
    return Chart().SkillLines[Chart().GetAtrbID(type)];
  }
  static int Level(PlayerAtrbType type) { return Player().PGRData().GetPlayerDataAtrb(type)->Lv; }
  // Looks at the first change only: for a card of Speed +2 and Damage -1 it gives the speed.
  static PlayerAtrbType Gain(int slot) { return Card(slot).Data()->PlayerAtrbUpgrade.at(0).Type; }
  static bool Shown(const Component& part) { return part.GetNode().IsActiveInHierarchy(); }

  void StartRun(const RunSetup& setup) {
    StartQuietRound([&](PlayerData& run) {
      run.SkillPoints = setup.points;
      run.Level = setup.level;
      run.PlayerHP = setup.hp;
      for (PlayerAtrbLevel& atrb : run.PlayerAtrbLv) {
        // Attributes that the setup does not name keep the level they were loaded with.
        if (setup.levels.contains(atrb.Type)) atrb.Lv = setup.levels.at(atrb.Type);
      }
    });
  }
  void WinRound() {
    ASSERT_TRUE(RunUntil([] { return Game().CurWave->OnRoundOver.Count() > 0; }, 5));
    Game().CurWave->DoRoundOver();
    ASSERT_TRUE(RunUntil([] { return Form().IsOpen(); }, 10));
    RunSeconds(0.5f);
  }
  void OpenCards(const RunSetup& setup) {
    StartRun(setup);
    WinRound();
  }

  // Waits for whatever the tap sets moving.
  void Press(const Component& control) {
    Tap(control.GetNode());
    RunSeconds(0.4f);
  }
  // The first tap selects and the second buys, so this expects a card that is not yet selected.
  void Buy(const CardBtn& card) {
    Press(card);
    Press(card);
  }
};

}  // namespace ringfall
