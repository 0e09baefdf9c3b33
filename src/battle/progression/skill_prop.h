#pragma once

namespace ringfall {

// A gauge for cooldowns, charges and counters. Its owner charges it by adding to CurNum, which
// nothing here holds below MaxNum.
struct SkillProp {
  explicit SkillProp(float max = 1) : MaxNum(max) {}

  bool CanSkill() const { return !Baning && CurNum >= MaxNum; }
  bool Charged() const { return !Baning && CurNum > 0; }
  // The fill ratio, not clamped.
  float SkillNowCD() const { return CurNum / MaxNum; }

  void SubSkillCD(float num) { CurNum = CurNum > num ? CurNum - num : 0; }
  void Reset() { CurNum = 0; }
  void Reset(float max) {
    MaxNum = max;
    CurNum = 0;
  }
  void Prepare() { CurNum = MaxNum; }

  float CurNum = 0;
  // A blocked gauge is neither ready nor charged.
  bool Baning = false;
  float MaxNum;
};

}  // namespace ringfall
