#include "platform/aim_input.h"

namespace platform {
namespace {

AimInput no_aim;
AimInput* current = &no_aim;

}  // namespace

AimInput* set_aim_input(AimInput* input) {
  AimInput* const previous = current == &no_aim ? nullptr : current;
  current = input != nullptr ? input : &no_aim;
  return previous;
}

AimInput& aim_input() { return *current; }

}  // namespace platform
