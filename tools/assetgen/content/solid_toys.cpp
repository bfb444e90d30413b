#include "content/solid_toys.h"

namespace wk::assetgen {

namespace {
// Each toy is built and measured on first use, by whichever job needs it first; the four toys
// are made on different threads at once.
template <ToyModel (*make)()>
const ToyModel& built_once() {
  static const ToyModel toy = [] {
    ToyModel t = make();
    measure_pieces(t);
    return t;
  }();
  return toy;
}
}  // namespace

const ToyModel& solid_toy_model(int toy) {
  switch (toy) {
    case 0:
      return built_once<robot_model>();
    case 1:
      return built_once<ballerina_model>();
    case 2:
      return built_once<car_model>();
    default:
      return built_once<train_model>();
  }
}

}  // namespace wk::assetgen
