#pragma once

#include "frame/prelude.h"

namespace brisvane {

// Fills `frame` with the little scene of that chapter, or of the first for a chapter without one.
inline void ShowChapterPicture(Node& frame, int chapterId) {
  const std::string path = fmt::format("Chapters/{}", chapterId);
  frame.DestroyChildren();
  Instantiate(HasTemplate(path) ? path : "Chapters/1", frame);
}

}  // namespace brisvane
