#include "frame/reg.h"

namespace brisvane {
namespace {

const OnRunEnd resetRegistry([] {
  Reg::EventDispatcher.RemoveAllEventListeners();
  Reg::ScreenSize = {0, 0};
});

}  // namespace
}  // namespace brisvane
