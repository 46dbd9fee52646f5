/*
 * The installed aim lives in a Seam built on no_aim, a base AimInput that moves nothing.
 */
#include "platform/aim_input.h"

#include "platform/seam.h"

namespace platform {
namespace {

AimInput no_aim;
Seam<AimInput> aims(no_aim);

}  // namespace

AimInput* set_aim_input(AimInput* input) { return aims.install(input); }

AimInput& aim_input() { return aims.get(); }

}  // namespace platform
