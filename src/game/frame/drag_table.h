// How draggable objects move on their own: the speed of the common drop flight.
#pragma once

namespace wk::game {

inline constexpr float drop_flight_speed = 35;  // design units per frame

}  // namespace wk::game
