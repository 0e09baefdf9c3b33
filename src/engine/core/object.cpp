/*
 * Lets the record outlive its object: the destructor only marks it, and whoever drops the last
 * reference deletes it.
 */
#include "engine/core/object.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {

void Lifeline::Release() {
  if (--m_Record->references == 0) delete m_Record;
}

Object::Object() { m_Lifeline.m_Record = new Lifeline::Record; }

Object::~Object() {
  // Covers objects deleted without having been asked to go.
  MarkDestroyed();
  m_Lifeline.m_Record->exists = false;
}

void ThrowEmptyHandle(const std::type_info& type) {
  throw std::logic_error("used a " + TypeName(type) + " that is unset or gone");
}

}  // namespace engine
