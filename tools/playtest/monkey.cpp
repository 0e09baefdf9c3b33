/*
 * Feeds the game random touches and device events, one frame per Act, in moods that last some
 * seconds and are drawn anew when they run out. In the sensible mood, or when stuck on a tutorial
 * step, it lifts its own fingers and lets the skilled player act instead. Otherwise the fingers
 * work first, then the device is meddled with, and then the frame runs. Random choices come from
 * m_Random, and a restart gives the application a new seed from it.
 */
#include "playtest/monkey.h"

#include "battle/progression/const.h"
#include "engine/host/locale.h"
#include "engine/host/prefs.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "harness/tutorial_pilot.h"
#include "playtest/view.h"

namespace ringfall::playtest {
namespace {

using Ads = FakeSdk::Ads;

constexpr Vec2 kScreens[] = {{1280, 720},  {1920, 1080}, {1024, 768}, {2520, 1080},
                             {2340, 1080}, {640, 360},   {720, 1280}};
// Repeated entries are weights: of six draws, two succeed, two are held, one fails and one never
// comes.
constexpr Ads kAdverts[] = {Ads::Succeed, Ads::Succeed, Ads::Fail,
                            Ads::Hold,    Ads::Hold,    Ads::Never};
constexpr CallBackStatus kLateAnswers[] = {CallBackStatus::CALL_SUCCESS,
                                           CallBackStatus::CALL_SUCCESS,
                                           CallBackStatus::CALL_FALIED, CallBackStatus::CALL_CLOSE};
// Every such seed runs with the debug form.
constexpr uint64_t kDebugSeeds = 4;

// Mean seconds between two of each. Some launches are brief, and others last through several games.
constexpr float kRestartEvery[] = {15, 60, 200};
// Every turns these into a chance per frame: at 1/60 of a second per frame, 30 seconds becomes 1
// in 1800. Longer frames raise the chance in proportion.
constexpr float kPauseEvery = 40, kStallEvery = 30, kResizeEvery = 60;
constexpr float kLanguageEvery = 90, kAdvertAnswerEvery = 3;
constexpr float kFranticTouchEvery = 0.08f, kCuriousTouchEvery = 0.7f;

// After this long on one step of the tutorial, it does as it is told.
constexpr double kTutorialPatience = 6;

}  // namespace

Monkey::Monkey(GameDriver& driver, uint64_t seed)
    : m_Driver(driver),
      m_Random(Rng(seed).Next()),
      m_Sensible(driver, seed, SteadyPlayer::Effort::Skilled),
      m_EvenFrame(driver.frameSeconds) {
  driver.sdk.debug = seed % kDebugSeeds == 0;
}

void Monkey::Act() {
  const double now = Clock::RealNow();
  // The exchange stores the present step and yields the former one, so the patience clock starts
  // again whenever the step changes.
  if (std::exchange(m_TutorialStep, TutorialStep()) != TutorialStep()) m_StepBegan = now;
  if (now >= m_MoodEnds) ChangeMood();
  const bool lost = m_TutorialStep >= 0 && now - m_StepBegan > kTutorialPatience;
  if (m_Mood == Mood::Sensible || lost) {
    // Its own fingers have to leave the screen before the skilled player puts down its thumbs; in
    // the other direction, Rest below does the same.
    LiftFingers();
    m_Driver.frameSeconds = m_EvenFrame;
    return m_Sensible.Act();
  }

  m_Sensible.Rest();
  m_Driver.frameSeconds = m_Stutters ? m_Random.Range(0.002f, 0.06f) : m_EvenFrame;
  for (int id = 0; id < std::ssize(m_Fingers); ++id) Work(id);
  Meddle();
  m_Driver.RunFrames(1);
}

void Monkey::ChangeMood() {
  // Only someone who can play gets to the end of a round.
  const float sensible = ObjectiveRuns() ? 0.45f : 0.15f;
  // During a round this makes 45% sensible and 27.5% each of the others; elsewhere 15% and 42.5%
  // each.
  m_Mood = Chance(sensible) ? Mood::Sensible : Chance(0.5f) ? Mood::Frantic : Mood::Curious;
  m_MoodEnds = Clock::RealNow() + m_Random.Range(1, 8);
  m_Stutters = Chance(0.5f);
  m_Driver.sdk.ads = OneOf(kAdverts);
}

// --- Fingers ---

void Monkey::Work(int id) {
  Finger& finger = m_Fingers[id];
  if (!finger.down) {
    if (!Every(m_Mood == Mood::Frantic ? kFranticTouchEvery : kCuriousTouchEvery)) return;
    Land(finger);
    m_Driver.FingerDown(id, finger.at);
  }
  if (finger.at != finger.to) {
    // Covers 30% of what is left in each frame: 100 pixels away becomes 70, then 49. The finger is
    // lifted by the clock, whether or not it has arrived.
    finger.at = Lerp(finger.at, finger.to, 0.3f);
    m_Driver.FingerMove(id, finger.at);
  }
  if (Clock::RealNow() < finger.until) return;
  finger.down = false;
  m_Driver.FingerUp(id, finger.at);
}

void Monkey::Land(Finger& finger) {
  const Vec2 at = Aim();
  // Since `until` starts at the present moment, a finger given no extra time goes down and up
  // within the same frame.
  finger = {true, at, at, Clock::RealNow()};
  // A finger on the stick always drags. Elsewhere 15% drag, 8.5% hold for up to 3 seconds, about
  // 61% tap for up to a tenth of a second, and the remaining 15% or so lift at once.
  const bool onStick = Canvas::Current().Pick(at) == &Stick().GetNode();
  if (onStick || Chance(0.15f)) {
    finger.to =
        Chance(0.2f) ? Anywhere() * 1.2f : at + m_Random.InUnitDisc() * (ScreenSize().y / 3);
    finger.until += m_Random.Range(0.05f, 1.2f);
  } else if (Chance(0.1f)) {
    finger.until += m_Random.Range(0.3f, 3);
  } else if (Chance(0.8f)) {
    finger.until += m_Random.Range(0, 0.1f);
  }
}

Vec2 Monkey::Aim() {
  if (Chance(0.15f)) return Anywhere();
  // Cards are bought by a second tap, and buttons are apt to break by one.
  if (Chance(0.25f)) return OneOf(m_Fingers).at;
  if (TutorialStep() >= 0 && Chance(0.3f)) return TutorialHoleCenter();
  // Or it would pause every round away.
  if (InArena() && !DebugPanelIsOpen() && Chance(0.9f)) {
    return Chance(0.5f) ? Stick().KeyPressPoint() : JumpButtonCenter();
  }
  const std::vector<Control*> controls = ReachableControls();
  // With no control in reach, any point will do, which also keeps OneOf from drawing from an empty
  // list.
  return controls.empty() ? Anywhere() : OneOf(controls)->KeyPressPoint();
}

Vec2 Monkey::Anywhere() { return Vec2{m_Random.Value(), m_Random.Value()} * ScreenSize(); }

void Monkey::LiftFingers() {
  for (int id = 0; id < std::ssize(m_Fingers); ++id) {
    if (std::exchange(m_Fingers[id].down, false)) m_Driver.FingerUp(id, m_Fingers[id].at);
  }
}

// --- The device ---

void Monkey::Meddle() {
  if (m_Driver.sdk.HasHeldAds() && Every(kAdvertAnswerEvery)) {
    m_Driver.sdk.AnswerAds(OneOf(kLateAnswers));
  }
  if (InputField::Focused() && Every(0.3f)) {
    Input::Post({.kind = InputEvent::Kind::Text, .text = std::to_string(m_Random.Int(-2, 30))});
  }
  if (Every(kResizeEvery)) SetScreenSize(OneOf(kScreens));
  if (Every(kLanguageEvery)) Locale::Select(m_Random.Int(0, std::ssize(Locale::Available())));
  if (Every(kPauseEvery)) PauseApplication();
  if (Every(m_RestartEvery)) RestartAnywhere();
  // Makes the frame that Act is about to run last a whole second; the next Act sets the length
  // again.
  if (Every(kStallEvery)) m_Driver.frameSeconds = 1;
}

// The fingers stay where they are, and are lifted some time after the return.
void Monkey::PauseApplication() {
  m_Driver.App().SetPaused(true);
  m_Driver.RunFrames(m_Random.Int(0, 5));
  // The application is replaced while still paused, so there is nothing to resume.
  if (Chance(0.1f)) return RestartAnywhere();
  m_Driver.App().SetPaused(false);
}

void Monkey::Restart(const std::function<void()>& prepare) {
  m_Sensible.Rest();
  // The fingers are forgotten without being lifted, as the application they touched is about to be
  // replaced. Zeroing the mood's end makes the next Act draw a new mood, and the settings below
  // must be in place before Launch.
  m_Fingers = {};
  m_MoodEnds = m_StepBegan = 0;
  m_RestartEvery = OneOf(kRestartEvery);
  m_Driver.settings.seed = m_Random.Next();
  m_Driver.settings.screenSize = OneOf(kScreens);
  m_Driver.sdk.locale = OneOf(std::array{"0", "1", ""});
  m_Driver.Launch(prepare);
}

void Monkey::RestartAnywhere() {
  if (Chance(0.4f)) return Restart({});
  // Must be made before the restart, because it reads the waves of the game that is still running.
  const std::string save = LateRunSave();
  const int step =
      Chance(0.7f) ? Const::GuideP3Step : OneOf(std::array{Const::GuideP1Step, Const::GuideP2Step});
  Restart([&] {
    Prefs::Write(Const::SaveData, save);
    PlayerServers::Init().SetGuideStep(step);
  });
  // Left to chance, most of these saves would be replaced by a new game.
  m_Mood = Mood::Sensible;
  m_MoodEnds = m_Random.Range(0, 6);
}

// A run of any strength, at a boss or among the endless rounds.
std::string Monkey::LateRunSave() {
  const auto& waves = Game().m_EnSpownsAtrb.Waves;
  // One endless round stands beside every boss round. With 20 waves and bosses at indices 9 and 19
  // there are three candidates, so an endless round is drawn one time in three.
  std::vector<int> rounds{static_cast<int>(waves.size()) + m_Random.Int(0, 40)};
  for (int i = 0; i < std::ssize(waves); ++i) {
    if (waves[i]->Type() == RoundType::BOSSFight) rounds.push_back(i);
  }
  RoundSaveData save{OneOf(rounds), PlayerData::Load(PlayerData::kPath)};
  PlayerData& run = save.PData;
  const int strength = m_Random.Int(0, Const::SkillMaxLv);
  for (PlayerAtrbLevel& atrb : run.PlayerAtrbLv) {
    // A shared strength plus a small spread keeps the levels of one run close together, and the
    // cap keeps them legal.
    atrb.Lv = std::min(strength + m_Random.Int(0, 5), Const::SkillMaxLv);
  }
  for (const UpgradeType upgrade : kSpecialUpgrades) run.ExtraUpgrads[upgrade] = Chance(0.4f);
  run.SetLevelByAtrb();
  run.SkillPoints = m_Random.Int(0, 6);
  run.PlayerHP = Chance(0.4f) ? 1 : m_Random.Int(1, 30);
  run.EnumToStr();
  return save.ToJson();
}

}  // namespace ringfall::playtest
