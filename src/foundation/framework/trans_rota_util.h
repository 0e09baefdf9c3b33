#pragma once

// The framework's place for rotation helpers. It has none: the game's are in Extenstion.
namespace ringfall::UtilBase::TransRotaUtil {}
