"""What a puzzle may ask for, and whether the shipped puzzles keep to it."""

import json
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools" / "bake"), str(ROOT / "tools" / "levels")]

from screen import Screen
from wordcraft.level_book import LevelBook
from wordcraft.lexicon import Lexicon

LEXICON = Lexicon(ROOT / "content" / "Levels")
SCREEN = Screen.read(LEXICON)


class ScreenTest(unittest.TestCase):
    def test_refuses_unkind_jargon_british_and_inflected_words_only(self) -> None:
        cases = {
            "GENOCIDE": "casual game", "MORON": "casual game", "HEADER": "jargon", "LORRY": "British",
            "ONUS": "everyone knows", "DEALT": "inflected", "HIDDEN": "inflected", "TEETH": "inflected",
            "NICEST": "inflected", "BIGGER": "inflected", "HAPPIER": "inflected", "RAREST": "inflected",
            "CANDLES": "inflected", "HOPING": "inflected", "SHOWN": "inflected", "TYING": "inflected",
            "STUPID": "casual game", "SCOTCH": "casual game", "QUEUE": "British", "WONT": "everyone knows",
            "MOTHER": None, "FOREST": None, "DIGEST": None, "NOTHING": None, "HATRED": None,
            "NUMBER": None, "EVENING": None, "SAW": None, "FLOWER": None,
        }  # fmt: skip
        for word, reason in cases.items():
            with self.subTest(word):
                refusal = SCREEN.refusal(word)
                if reason is None:
                    self.assertIsNone(refusal)
                else:
                    self.assertIn(reason, refusal or "")

    def test_no_shipped_puzzle_asks_for_a_refused_word(self) -> None:
        book = LevelBook.read(ROOT / "content" / "Levels")
        asked = {f"{level.line.path.name}:{level.line.number}": level.answer for level in book.levels}
        for path in sorted((ROOT / "content" / "CrossLevels").glob("chapter_*.json")):
            for level in json.loads(path.read_text())["levels"]:
                asked |= {f"{path.name}, level {level['id']}": answer["word"] for answer in level["answers"]}
        refused = [f"{where}: {word} {SCREEN.refusal(word)}" for where, word in asked.items() if SCREEN.refusal(word)]
        self.assertEqual(refused, [])


if __name__ == "__main__":
    unittest.main()
