#pragma once

#include "engine/canvas/graphics.h"
#include "foundation/common.h"

namespace ringfall {

class CardBtn;

// Tells the player more about the card on its node: what it changes, in numbers, what a second tap
// would do, and which special upgrade it is. It only reads the card.
class CardNotes : public Component {
 public:
  Handle<Text> effect, hint;
  Handle<Image> frame, hintPlate;
  // The heal card has none.
  Handle<Image> specialIcon;

  void OnLateFrame() override;

 private:
  void ShareTheFace(const CardBtn& card) const;
};

}  // namespace ringfall
