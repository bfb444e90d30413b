#include "content/solid_toys.h"

#include <array>

namespace wk::assetgen {

const ToyModel& solid_toy_model(int toy) {
  static const std::array<ToyModel, 4> models = [] {
    std::array<ToyModel, 4> built{robot_model(), ballerina_model(), car_model(), train_model()};
    for (ToyModel& toy : built) measure_pieces(toy);
    return built;
  }();
  return models[static_cast<size_t>(toy) % models.size()];
}

}  // namespace wk::assetgen
