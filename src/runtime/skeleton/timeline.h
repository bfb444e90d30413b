// Keyed values over time and how they run from key to key: linear, stepped or a bezier curve.
// The reader turns both curve notations of the exports (normalised in 3.x, absolute per value in
// 4.x) into one absolute form, so sampling here knows nothing of versions.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wk::skel {

enum class CurveType : std::uint8_t { linear, stepped, bezier };

enum class TimelineKind : std::uint8_t {
  rotate,
  translate,
  translate_x,
  translate_y,
  scale,
  scale_x,
  scale_y,
  shear,
  shear_x,
  shear_y,
  rgba,   // slot colour: r, g, b, a
  rgb,    // slot colour without alpha
  alpha,  // slot alpha alone
  rgba2,  // light r, g, b, a then dark r, g, b
  rgb2,   // light r, g, b then dark r, g, b
  ik,     // mix; bend direction per key in `flags`
};

int channel_count(TimelineKind kind);

// One property of one bone, slot or constraint. Key i's values are values[i * channels + c].
// curves[i] says how key i runs to key i + 1; for a bezier, beziers[(i * channels + c) * 4 ..]
// holds the control points (time, value, time, value) of channel c.
struct Timeline {
  TimelineKind kind = TimelineKind::rotate;
  int target = 0;
  int channels = 1;
  std::vector<float> times;
  std::vector<float> values;
  std::vector<CurveType> curves;
  std::vector<float> beziers;
  std::vector<std::uint8_t> flags;

  size_t key_count() const { return times.size(); }
  // Value of a channel at `time`; before the first key it is the first key's, after the last
  // the last's.
  float value(int channel, float time) const;
};

// The index of the last key at or before `time`, or -1 when `time` is before the first.
int key_before(std::span<const float> times, float time);

// Where a segment stands at `time`, from v0 at t0 to v1 at t1. `bezier` holds four floats.
float segment_value(CurveType curve, const float* bezier, float t0, float v0, float t1, float v1,
                    float time);

struct AttachmentTimeline {
  int slot = 0;
  std::vector<float> times;
  std::vector<std::string> names;  // "" hides the slot's attachment
};

struct DrawOrderTimeline {
  std::vector<float> times;
  std::vector<std::vector<int>> orders;  // slot indices back to front; empty means the setup order
};

struct EventKey {
  float time = 0;
  int event = 0;
  int int_value = 0;
  float float_value = 0;
  std::string string_value;
};

struct EventTimeline {
  std::vector<EventKey> keys;
};

// Mesh vertex offsets from the setup shape, keyed; the curve runs from 0 to 1 between keys.
struct DeformTimeline {
  int skin = 0;
  int slot = 0;
  int attachment = 0;
  std::vector<float> times;
  std::vector<std::vector<float>> offsets;
  std::vector<CurveType> curves;
  std::vector<float> beziers;  // four a key
};

}  // namespace wk::skel
