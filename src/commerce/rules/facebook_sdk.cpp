/*
 * Keeps the connected SDK in per-run state that owns it, while Get only lends a pointer.
 */
#include "commerce/rules/facebook_sdk.h"

namespace brisvane {
namespace {

RunState<std::unique_ptr<FacebookSdk>> connected;

}  // namespace

void FacebookSdk::Connect(std::unique_ptr<FacebookSdk> sdk) { *connected = std::move(sdk); }
FacebookSdk* FacebookSdk::Get() { return connected->get(); }

}  // namespace brisvane
