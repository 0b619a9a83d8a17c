/*
 * Returns the shared flags and the bus to their starting state when a run ends.
 */
#include "liveops/rules/ope_reg.h"

namespace brisvane {
namespace {

const OnRunEnd reset([] {
  OpeReg::isTestEvent = false;
  OpeReg::EventDispatcher = {};
  OpeReg::wordDiceTimeEnd = false;
});

}  // namespace
}  // namespace brisvane
