#pragma once

#include "battle/actors/game_obj_base.h"

namespace ringfall {

// Flashes the given nodes white whenever the actor on its own node loses hit points. It owns their
// `flash`, so clips should flash a node further down.
class HitFlash : public Component {
 public:
  explicit HitFlash(std::vector<Handle<Node>> parts) : m_Parts(std::move(parts)) {}

  // For a hit that costs no hit points.
  void Flash() { m_Strength = 1; }

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  std::vector<Handle<Node>> m_Parts;
  Handle<GameObjBase> m_Actor;
  float m_LastHP = 0;
  float m_Strength = 0;
};

}  // namespace ringfall
