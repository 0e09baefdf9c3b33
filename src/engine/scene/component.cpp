/*
 * Works out from a component's flags, its node and its destruction whether it runs, and calls
 * OnEnable, OnDisable and OnStart as that changes.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  m_Enabled = enabled;
  RefreshLive();
}

bool Component::EnsureStarted() {
  if (!m_Started && IsRunning()) {
    // Set before the call, so that an EnsureStarted from within OnStart does not run it twice.
    m_Started = true;
    Guarded([this] { OnStart(); });
  }
  return IsRunning();
}

void Component::RefreshLive() {
  if (!m_Awake || !m_Enabled || !m_Node->IsActiveInHierarchy()) return Stop();
  if (m_Live || IsDestroyed()) return;
  m_Live = true;
  if (!m_Started) Scene::Current().m_Starting.emplace_back(this);
  Guarded([this] { OnEnable(); });
}

void Component::Stop() {
  if (!m_Live) return;
  m_Live = false;
  Guarded([this] { OnDisable(); });
}

}  // namespace engine
