"""Includes point one way, and platform and heavy headers stay where they belong."""

import sys
import unittest
from pathlib import Path, PurePosixPath

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from check_includes import fault_of

CASES = {
    ("engine/core/log.cpp", '"', "frame/reg.h"): "lies in a higher layer",
    ("story/rules/game_data.cpp", '"', "story/board/board_view.h"): "lies in a higher layer",
    ("frame/reg.cpp", "<", "SDL2/SDL.h"): "is a platform header",
    ("engine/core/json.h", "<", "nlohmann/json.hpp"): "is too heavy for a header",
    ("engine/core/json.cpp", '"', "engine/core/nowhere.h"): "is not written from src/",
    ("engine/core/json_text.cpp", "<", "nlohmann/json.hpp"): None,
    ("engine/app/window.cpp", "<", "SDL2/SDL.h"): None,
    ("story/board/board_view.cpp", '"', "story/rules/game_data.h"): None,
}


class IncludesTest(unittest.TestCase):
    def test_each_direction_and_header_is_judged(self) -> None:
        for (source, bracket, header), fault in CASES.items():
            with self.subTest(source=source, header=header):
                self.assertEqual(fault_of(PurePosixPath(source), bracket, header), fault)


if __name__ == "__main__":
    unittest.main()
