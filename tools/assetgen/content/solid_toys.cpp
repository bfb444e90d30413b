#include "content/solid_toys.h"

#include <array>

namespace wk::assetgen {

const ToyModel& solid_toy_model(int toy) {
  static const std::array<ToyModel, 4> models{robot_model(), ballerina_model(), car_model(),
                                              train_model()};
  return models[static_cast<size_t>(toy) % models.size()];
}

}  // namespace wk::assetgen
