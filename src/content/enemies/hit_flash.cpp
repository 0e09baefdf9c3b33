/*
 * Fades a flash over 0.16 seconds, restarts it at full strength when hit points fall between late
 * frames, and writes it to every part.
 */
#include "content/enemies/hit_flash.h"

#include <algorithm>

#include "engine/time/clock.h"

namespace ringfall {
namespace {

constexpr float kFadeSeconds = 0.16f;

}  // namespace

void HitFlash::OnCreate() { m_Actor = GetNode().Get<GameObjBase>(); }

void HitFlash::OnLateFrame() {
  m_Strength = std::max(0.f, m_Strength - Clock::Delta() / kFadeSeconds);
  const float hp = m_Actor->CurHP();
  if (hp < std::exchange(m_LastHP, hp)) Flash();
  for (const Handle<Node>& part : m_Parts) part->flash = m_Strength;
}

}  // namespace ringfall
