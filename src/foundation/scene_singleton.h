#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "foundation/common.h"

namespace ringfall {

// The base of a manager of which the scene has one. A manager registers itself in its creation
// step; one that does not is looked up on first use.
template <class T>
class SceneSingleton : public Component {
 public:
  // Empty when the scene has none, so that using it throws instead of crashing.
  static Handle<T> Instance() {
    if (!_instance) Find();
    return _instance;
  }

  // A second copy destroys its own node.
  virtual void InitializeInstance() {
    if (!_instance.IsAlive()) {
      _instance = static_cast<T*>(this);
    } else if (_instance.Get() != this) {
      GetNode().Destroy();
    }
  }

 private:
  static void Find() {
    _instance = Scene::Current().FindActive<T>();
    if (!_instance) Log::Error("No instance of " + TypeName(typeid(T)) + " found in the scene!");
  }

  static inline Handle<T> _instance;
};

}  // namespace ringfall
