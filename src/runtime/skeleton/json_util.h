// Small, never-throwing accessors for reading exports with nlohmann::json: a missing or
// mistyped field gives the default, so a hand-edited or damaged file cannot take the reader down.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/geometry.h"

namespace wk::skel {

using Json = nlohmann::json;

inline const Json* field(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Numbers are clamped into a range float holds, so later arithmetic never meets an overflowed
// conversion.
inline float to_float(const Json& value, float fallback) {
  if (!value.is_number()) return fallback;
  const double v = value.get<double>();
  if (!std::isfinite(v)) return fallback;
  return static_cast<float>(std::clamp(v, -1e30, 1e30));
}

inline float number(const Json& object, const char* key, float fallback) {
  const Json* v = field(object, key);
  return v ? to_float(*v, fallback) : fallback;
}

// A whole number, clamped into int's range before the conversion (an order or an event value of
// 1e30 becomes INT_MAX rather than undefined behaviour).
inline int whole_number(const Json& object, const char* key, int fallback) {
  const Json* v = field(object, key);
  if (!v || !v->is_number()) return fallback;
  if (v->is_number_integer()) {
    if (v->is_number_unsigned())
      return static_cast<int>(std::min<std::uint64_t>(v->get<std::uint64_t>(), INT_MAX));
    return static_cast<int>(std::clamp<std::int64_t>(v->get<std::int64_t>(), INT_MIN, INT_MAX));
  }
  const double d = v->get<double>();
  if (!std::isfinite(d)) return fallback;
  return static_cast<int>(
      std::clamp(d, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Key times are clamped on load to this many seconds: the game's longest track lasts 2.5 s, and a
// key an hour away would hold whatever waits for the track's end for that hour.
inline constexpr float k_max_key_time = 60.0f;
inline float key_time(const Json& key) {
  return std::clamp(number(key, "time", 0), 0.0f, k_max_key_time);
}

inline bool boolean(const Json& object, const char* key, bool fallback) {
  const Json* v = field(object, key);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

inline std::string text(const Json& object, const char* key, std::string_view fallback = {}) {
  const Json* v = field(object, key);
  return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

// A whole number in [0, limit), from a JSON number; false for anything else.
inline bool index_value(const Json& value, long long limit, int& out) {
  if (!value.is_number()) return false;
  const double v = value.get<double>();
  if (!std::isfinite(v) || v < 0 || v >= static_cast<double>(limit) || v != std::floor(v))
    return false;
  out = static_cast<int>(v);
  return true;
}

inline int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "RRGGBBAA" or "RRGGBB" (alpha then stays as in `fallback`).
inline bool parse_color(std::string_view hex, Color& out) {
  if (hex.size() != 8 && hex.size() != 6) return false;
  float c[4] = {out.r, out.g, out.b, out.a};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    const int hi = hex_digit(hex[i * 2]), lo = hex_digit(hex[i * 2 + 1]);
    if (hi < 0 || lo < 0) return false;
    c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

inline Color color(const Json& object, const char* key, Color fallback) {
  const Json* v = field(object, key);
  Color out = fallback;
  if (v && v->is_string() && parse_color(v->get_ref<const std::string&>(), out)) return out;
  return fallback;
}

}  // namespace wk::skel
