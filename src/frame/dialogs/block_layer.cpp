/*
 * Registers the component that turns tap blocking on and off.
 */
#include "frame/dialogs/block_layer.h"

namespace brisvane {

REGISTER_COMPONENT(BlockLayer);

}  // namespace brisvane
