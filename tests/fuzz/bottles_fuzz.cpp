// A drift bottle's message as the server sends it, and the history of messages on disk.
#include "engine/storage/files.h"
#include "liveops/rules/drift_bottle_manager.h"
#include "support/fuzz_game.h"

using brisvane::DriftBottleManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  fuzz::Ship({"Config/drift_bottle_context", "Config/drift_bottle_message"});
  const std::string bytes = fuzz::Text(data, size);
  // The answer, then after the first line feed the history file.
  const size_t split = bytes.find('\n');
  if (split != std::string::npos) {
    engine::Files::Save(DriftBottleManager::HistoryPath(), bytes.substr(split + 1));
  }
  auto& bottles = DriftBottleManager::Instance();
  bottles.HistoryMessages();
  if (const auto message = brisvane::DriftBottleMessage::ParseAnswer(bytes.substr(0, split))) {
    if (bottles.IsNewMessage(*message)) bottles.RecordNewMessage(*message);
    DriftBottleManager::ReadMessage(*message);
    DriftBottleManager::SaveLastMessageId(*message);
  }
  fuzz::Restart();
  return 0;
}
