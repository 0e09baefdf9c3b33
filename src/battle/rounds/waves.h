#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/progression/kinds.h"
#include "engine/scene/template.h"
#include "engine/time/timer.h"
#include "foundation/common.h"

namespace ringfall {

class HoldAreaCtrl;
class TransferAreaCtrl;
struct SkillProp;

// The wave table: one wave for each round and, past its end, an endless mode that cycles through
// ever harder clones of the last four.
class EnSpownsAttributes {
 public:
  struct SingleSpowns {
    Template EnemyObj;
    int Num = 0;

    SingleSpowns Clone() const { return *this; }
  };

  // What one round spawns, and its objective. Every game reuses the same wave objects, so each
  // kind resets its progress when its objective starts.
  class SingleWave : public Object {
   public:
    std::vector<SingleSpowns> Spowns;
    // The pauses after each spawn cycle and before the first.
    float WaitTime = 0;
    float StartTime = 0;
    Event<> OnRoundStart;
    Event<> OnRoundOver;

    Wait StartWaitFor() const { return Delay(StartTime); }
    Wait WaitFor() const { return Delay(WaitTime); }

    virtual RoundType Type() const { return RoundType::None; }
    // Whether the objective is still open.
    virtual bool IsGaming() const { return true; }
    virtual void DoRoundStart() = 0;
    virtual void DoRoundOver() = 0;
    // Drops the hooks, and ends the objective's timer or zone.
    virtual void Clear();
    // The wave to play at endless level `lv`. It is one clone, updated for every level.
    virtual std::shared_ptr<SingleWave> DeepClonePlus(int lv) = 0;
    virtual void Plused(int lv);
    void ResetPlus() { PlusedWave.reset(); }

   protected:
    template <class Kind>
    std::shared_ptr<Kind> DeepCloneBase() const {
      auto clone = std::make_shared<Kind>();
      clone->WaitTime = WaitTime;
      clone->StartTime = StartTime;
      for (const SingleSpowns& entry : Spowns) clone->Spowns.push_back(entry.Clone());
      return clone;
    }
    template <class Kind>
    std::shared_ptr<SingleWave> UpdatedClone(int lv) {
      if (!PlusedWave) PlusedWave = DeepCloneBase<Kind>();
      Plused(lv);
      return PlusedWave;
    }

    std::shared_ptr<SingleWave> PlusedWave;
  };

  static constexpr float MinCountDown = 2;
  static constexpr float LastCountDown = 5;

  std::vector<std::shared_ptr<SingleWave>> Waves;

  static EnSpownsAttributes Load(std::string_view path);
  static float GetLastWaitTime(int lv);

  // For the round with the zero-based index `w`.
  std::shared_ptr<SingleWave> GetCurWave(int w);
  // Drops the endless clones.
  void Reset();
};

using SingleWave = EnSpownsAttributes::SingleWave;

// Survive until the time is up.
class CountDownWave : public SingleWave {
 public:
  int CountDownTime = 0;
  // With the whole seconds left.
  Event<int> OnTimerUpdate;

  RoundType Type() const override { return RoundType::CoundDown; }
  bool IsGaming() const override { return m_CurTime > 0; }
  void DoRoundStart() override;
  void DoRoundOver() override;
  void Clear() override;
  std::shared_ptr<SingleWave> DeepClonePlus(int lv) override;
  void Plused(int lv) override;

 private:
  void OnTimerUpdateDo(float t);

  Timer m_CountDownTimer;
  int m_CurTime = 0;
};

// Kill a number of enemies.
class KillUpToWave : public SingleWave {
 public:
  int UpToKillNum = 0;
  // With the kills made and needed.
  Event<int, int> OnKilledEnemy;

  RoundType Type() const override { return RoundType::KillUpTo; }
  bool IsGaming() const override { return m_CurKillNum < UpToKillNum; }
  void DoRoundStart() override;
  void DoRoundOver() override { OnRoundOver(); }
  void Clear() override;
  std::shared_ptr<SingleWave> DeepClonePlus(int lv) override;
  void Plused(int lv) override;

  void DoEnemyKilled();

 private:
  int m_CurKillNum = 0;
};

// Stay inside a zone until its gauge is full.
class HoldZoneWave : public SingleWave {
 public:
  static constexpr float MinXSize = 4.4f;

  int HoldTime = 0;
  Vec2 HoldAreaSize;
  Handle<HoldAreaCtrl> AreaCtrl;
  int RewordExpCount = 0;

  // A new random place each time.
  Vec2 HoldAreaCenter() const;

  RoundType Type() const override { return RoundType::HoldArea; }
  bool IsGaming() const override { return m_Progess < 1; }
  void DoRoundStart() override;
  void DoRoundOver() override;
  void Clear() override;
  std::shared_ptr<SingleWave> DeepClonePlus(int lv) override;
  void Plused(int lv) override;

  void OnHolderProgess(const SkillProp& hold, bool inside);

 private:
  float m_Progess = 0;
};

// Push a zone to its end point by standing in it.
class TransferZoneWave : public SingleWave {
 public:
  static constexpr float MinAreaSize = 2;

  float MoveSpeed = 0;
  Vec3 StartPos, EndPos;
  float AreaSize = 0;
  Handle<TransferAreaCtrl> TransferArea;
  int RewordExpCount = 0;

  RoundType Type() const override { return RoundType::FollowTarget; }
  bool IsGaming() const override { return m_Progess > kArrived; }
  void DoRoundStart() override;
  void DoRoundOver() override;
  void Clear() override;
  std::shared_ptr<SingleWave> DeepClonePlus(int lv) override;
  void Plused(int lv) override;

  void OnHolderProgess(float distanceLeft, float fullDistance, bool inside);

 private:
  static constexpr float kArrived = 0.02f;

  // The distance left.
  float m_Progess = 0;
};

// Beat a boss. It never grows in the endless mode.
class BossStage : public SingleWave, public std::enable_shared_from_this<BossStage> {
 public:
  Template BossPfbObj;

  RoundType Type() const override { return RoundType::BOSSFight; }
  void DoRoundStart() override;
  void DoRoundOver() override;
  std::shared_ptr<SingleWave> DeepClonePlus(int) override { return shared_from_this(); }
  void Plused(int) override {}

  void BossDead() { DoRoundOver(); }
};

}  // namespace ringfall
