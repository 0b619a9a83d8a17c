#pragma once

#include "support/fake_host.h"
#include "support/frame_test.h"

namespace brisvane {

// The frame with the toolkit's long-lived objects and a host that answers as told.
class LiveOpsTest : public FrameTest {
 protected:
  LiveOpsTest() { CreateKeepAliveObject("LiveOps"); }

  void RestartToolkit() {
    const auto answers = host->answers;
    Restart();
    host = &FakeHost::Connect();
    host->answers = answers;
    for (const char* name : {"AudioManager", "CacheManager", "LiveOps"}) CreateKeepAliveObject(name);
  }

  FakeHost* host = &FakeHost::Connect();
};

}  // namespace brisvane
