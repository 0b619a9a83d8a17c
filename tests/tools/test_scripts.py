"""A faulty script stops the bake at its line."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "bake"))

from job import BakeError
from stagecraft.script import Script, read_moves
from wordcraft.lines import Line

FAULTS = {
    "1 Otis yodel 2": "nothing that this actor can do",
    "1 Rat dig": "nothing that this actor can do",
    "0.5 Otis to 0 0 1": "not over until 1",
    "1 Otis to 5": "missing 2 required",
    "1 " + " | ".join(f"note#{n} at 0" for n in range(7)): "no room for note#6",
}


class ScriptTest(unittest.TestCase):
    def test_a_fault_names_its_line(self) -> None:
        moves = read_moves(sorted(ROOT.glob("content/Clips/*.json")))
        for text, complaint in FAULTS.items():
            texts = ["0 Otis at 0; walk 1 200", text]
            lines = [Line(Path("yard.play"), n, line) for n, line in enumerate(texts, 1)]
            with self.subTest(text), self.assertRaisesRegex(BakeError, f"yard.play:2: .*{complaint}"):
                Script("Test", lines).stage(moves)
