// The four solid toys drawn as piece lists (see solid_toy_model.h), in the workshop's toy order.
#pragma once

#include "content/solid_toy_model.h"

namespace wk::assetgen {

ToyModel robot_model();
ToyModel ballerina_model();
ToyModel car_model();
ToyModel train_model();

// By toy number (robot 0, ballerina 1, car 2, train 3); built once.
const ToyModel& solid_toy_model(int toy);

}  // namespace wk::assetgen
