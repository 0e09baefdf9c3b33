/*
 * Places a value and its trail along a track by writing the ends of shapes, through overloads that
 * let a Line's x and a Disc's angle be handled alike. MeasureTrack has to run first, as the later
 * places are worked out from the start and length it reads. MoveValue then moves one end only,
 * while MoveCentredValue and FillCentred spread both ends from the middle.
 */
#include "ui/widgets/shape_sld.h"

#include "battle/progression/const.h"
#include "foundation/extenstion.h"

namespace ringfall {
namespace {

using Extenstion::DOEnd;
using Extenstion::DOStartEnd;
using Extenstion::SetX;

constexpr float kFollowSeconds = 1;
constexpr float kGainDelay = 0.5f;
constexpr float kLossDelay = 1;
constexpr float kCentredTrailDelay = 0.5f;

float& StartOf(Line& line) { return line.start.x; }
float& EndOf(Line& line) { return line.end.x; }
float& StartOf(Disc& disc) { return disc.startAngle; }
float& EndOf(Disc& disc) { return disc.endAngle; }

// A place along the track, in the form that the shape's tweens take.
Vec3 Target(const Line& line, float place) { return SetX(line.end, place); }
float Target(const Disc&, float place) { return place; }

Tween Following(const Tween& tween, float delay) {
  return tween.WithEase(Ease::OutCubic).WithDelay(delay);
}

void WhitenIfUnset(Color& c) {
  // Alpha counts too, so opaque black is kept and only a colour with all four channels near zero
  // is replaced.
  if (c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f) c = kWhite;
}

}  // namespace

template <class Shape>
void ShapeSld<Shape>::MeasureTrack() {
  m_Offset = StartOf(*SldDisc);
  m_Max = EndOf(*SldDisc) - m_Offset;
  StartOf(*ValueDisc) = m_Offset;
  m_Max2 = m_Max / 2;
  // A track from 1 to 5 has offset 1, length 4, half length 2 and middle 3.
  m_Offset2 = m_Offset + m_Max2;
  Value = 0;
  WhitenIfUnset(m_AddSubColor);
  WhitenIfUnset(m_DeSubColor);
}

template <class Shape>
void ShapeSld<Shape>::SetMax(float max) {
  SetTrackLength(max * Const::OneCountToRad);
}

template <class Shape>
void ShapeSld<Shape>::SetTrackLength(float length) {
  // Only PlaceOf follows the new length; centred values keep the middle and half length that
  // MeasureTrack took.
  m_Max = length;
  EndOf(*SldDisc) = m_Offset + length;
}

template <class Shape>
void ShapeSld<Shape>::MoveValue(float v, bool useTwn) {
  Shape& value = *ValueDisc;
  const float place = PlaceOf(v);
  value.GetNode().SetActive(v > 0);

  if (!m_UseSubValue) {
    EndOf(value) = place;
  } else if (Shape& trail = *SubValueDisc; !useTwn) {
    EndGains();
    EndOf(trail) = EndOf(value) = place;
  } else if (v > Value) {
    // On a gain the trail jumps ahead and the value catches up; on a loss the value drops at once
    // and the trail follows. With `useTwn`, an unchanged value moves neither.
    EndOf(trail) = place;
    trail.color = m_AddSubColor;
    // Gains that have ended are dropped here, so that the list does not grow with each new one.
    std::erase_if(m_Gains, [](const Tween& gain) { return !gain.IsRunning(); });
    m_Gains.push_back(Following(DOEnd(value, Target(value, place), kFollowSeconds), kGainDelay));
  } else if (v < Value) {
    EndGains();
    EndOf(value) = place;
    trail.color = m_DeSubColor;
    Following(DOEnd(trail, Target(trail, place), kFollowSeconds), kLossDelay);
  }
  Value = v;
}

// A gain that went on would carry the value back up to where it no longer is.
template <class Shape>
void ShapeSld<Shape>::EndGains() {
  for (const Tween& gain : m_Gains) gain.Kill();
  m_Gains.clear();
}

template <class Shape>
void ShapeSld<Shape>::MoveCentredValue(float v, bool useTwn) {
  Shape& value = *ValueDisc;
  Centre(value, v);
  value.GetNode().SetActive(v > 0);
  Value = v;
  if (!m_UseSubValue) return;

  Shape& trail = *SubValueDisc;
  // An earlier tween would go on writing the same two ends, so it stops before the trail gets a
  // new goal.
  seq.Kill();
  if (useTwn) {
    seq = Following(DOStartEnd(trail, Target(trail, StartOf(value)), Target(trail, EndOf(value)),
                               kFollowSeconds),
                    kCentredTrailDelay);
  } else {
    Centre(trail, v);
  }
}

template <class Shape>
Sequence ShapeSld<Shape>::FillCentred(float v, float dur) {
  Shape& value = *ValueDisc;
  value.GetNode().SetActive(true);
  Sequence fill = DOStartEnd(value, Target(value, m_Offset2 - m_Max2 * v),
                             Target(value, m_Offset2 + m_Max2 * v), dur);
  if (m_UseSubValue) fill.OnComplete([this, v] { Centre(*SubValueDisc, v); });
  return fill;
}

template <class Shape>
void ShapeSld<Shape>::Centre(Shape& shape, float v) const {
  // With middle 3 and half length 2, a value of 0.5 runs from 2 to 4, and 0 puts both ends on the
  // middle.
  StartOf(shape) = m_Offset2 - m_Max2 * v;
  EndOf(shape) = m_Offset2 + m_Max2 * v;
}

// The member bodies are in this file, so another shape needs its own line here, besides its
// StartOf, EndOf and Target overloads.
template class ShapeSld<Line>;
template class ShapeSld<Disc>;

}  // namespace ringfall
