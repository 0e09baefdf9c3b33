#pragma once

namespace engine {
class Node;
}

namespace ringfall {

// Builds the sound manager's node, with the sound table and the music, under `parent`.
void AddSoundManager(engine::Node& parent);

}  // namespace ringfall
