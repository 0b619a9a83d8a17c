"""Bakes and plays the real levels, and copies of them with one fault each."""

import json
import random
import re
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools" / "bake"), str(ROOT / "tools" / "levels")]

import deal
import player
from job import BakeError, Output
from steps import levels, word_lists
from wordcraft.level import Level
from wordcraft.level_book import LevelBook
from wordcraft.lexicon import Lexicon
from wordcraft.lines import Line

LEXICON = Lexicon(ROOT / "content" / "Levels")


class LevelsTest(unittest.TestCase):
    def setUp(self) -> None:
        self.content = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.folder, self.out = self.content / "Levels", self.content / "out"
        for name in "Levels", "Configs":
            shutil.copytree(ROOT / "content" / name, self.content / name)
        # Reading the word lists once keeps the table of faults quick.
        self.enterContext(mock.patch("steps.levels.Lexicon", return_value=LEXICON))

    def rewrite(self, name: str, start: str, text: str) -> int:
        """Replaces the first line that begins like the pattern, and returns its number."""
        path = self.folder / name
        lines = path.read_text().splitlines()
        index = next(i for i, line in enumerate(lines) if re.match(rf"\s*{start}", line))
        lines[index] = text
        path.write_text("\n".join(lines))
        return index + 1

    def baked(self, name: str) -> dict:
        return json.loads((self.out / "Levels" / f"{name}.json").read_text())

    def test_every_level_is_fair_and_the_documented_table_is_current(self) -> None:
        book = LevelBook.read(self.folder)
        table = deal.table(book, deal.play_all(book, LEXICON))
        self.assertIn(table, (ROOT / "docs" / "content.md").read_text())

    def test_baked_lists_fit_together(self) -> None:
        (self.folder / "story.dramas").write_text("2 | scene | A1\n26 | progress | A2")
        self.rewrite("hard.levels", r"\d", "26 | ZINC | ZINCA | | | Metals | It coats buckets")
        levels.bake(self.folder, Output(self.out))
        story, hard = self.baked("GameLevels"), self.baked("HardGameLevels")
        chapters = self.baked("GameChapters")

        ids = [level for chapter in chapters["Chapters"] for level in chapter["Levels"]]
        self.assertEqual([level["Id"] for level in story["Levels"]], [*ids, *range(20001, 20007)])
        self.assertEqual({story["NumLevels"], hard["NumLevels"]}, {chapters["NumberOfLevels"] + 23})
        self.assertEqual(story["Levels"][1]["SceneDramaTag"], "A1")
        self.assertEqual(hard["Levels"][0]["ProgressDramaTag"], "A2")
        days = self.baked("ChallengeLevels")["Days"]
        self.assertEqual([level["Id"] for day in days for level in day["Levels"]], [1, 2, 3] * 365)

    def test_a_fault_is_refused_with_its_file_and_line(self) -> None:
        faults = [
            ("story.levels", "30 ", "30 | ZINC | ZINK | | | Metals | Gray", "do not spell"),
            ("story.levels", "30 ", "30 | ZINC | | | | Metals | Gray", "no tiles yet"),
            ("story.levels", "30 ", "30 | ZNIC | ZINC | | | Metals | Gray", "dictionary"),
            ("story.levels", "30 ", "30 | ZINC | ZINCA | A | | Metals | Gray", "hint is not part"),
            ("story.levels", "30 ", "30 | ZINC | ZINC | | | Metals | Zinc, say", "clue gives"),
            ("story.levels", "30 ", "30 | ZINC | ZINC | | | Metals |", "clue is missing"),
            ("story.levels", "30 ", "31 | ZINC | ZINC | | | Metals | Gray", "expected level 30"),
            ("story.levels", "30 ", "30 | ZINC | Gray", "expected number"),
            ("story.levels", "1 ", "1 | DIG | DIGS | | | Work | Burrow", "first tutorial"),
            ("story.levels", "4 ", "4 | BED | BED | | | Home | Cot", "useless tiles"),
            ("story.levels", "5 ", "5 | ZINC | ZINC | | | Metals | Gray", "no other familiar"),
            ("daily.levels", "9 ", "9 | DIG | DIG | | | Work | Burrow", "already used in story"),
            ("story.chapters", r"\[11-", "[12-20] Late", "from 11 on"),
            ("story.chapters", r"\[11-", "[11-19] Short", "multiple of 10"),
            ("story.dramas", "#", "1101 | progress | A1", "before the escape"),
        ]
        for name, start, text, complaint in faults:
            with self.subTest(complaint):
                sound = (self.folder / name).read_text()
                number = self.rewrite(name, start, text)
                try:
                    with self.assertRaisesRegex(BakeError, f"^{name}:{number}: .*{complaint}"):
                        levels.bake(self.folder, Output(self.out))
                finally:
                    (self.folder / name).write_text(sound)

    def test_dealing_fills_in_the_new_level_alone(self) -> None:
        path = self.folder / "story.levels"
        before = path.read_text().splitlines()
        number = self.rewrite(path.name, "500 ", "500 | ZINC | | | | Metals | It coats buckets")
        deal.deal_missing(self.content)
        after = path.read_text().splitlines()
        self.assertRegex(after.pop(number - 1), r"ZINC +\| ZINC[A-Z]+ .* It coats buckets$")
        del before[number - 1]
        self.assertEqual(after, before)

    def test_an_unfair_level_is_refused(self) -> None:
        self.rewrite("story.levels", "30 ", "30 | ZINC | ZINCAERSTLOPD | | | Metals | Gray")
        with self.assertRaisesRegex(BakeError, "unfair"):
            deal.play_all(LevelBook.read(self.folder), LEXICON)

    def test_word_lists_block_whole_words_only(self) -> None:
        word_lists.bake(LEXICON, Output(self.out))
        words = {word for path in self.out.rglob("*.txt") for word in path.read_text().split()}
        self.assertLessEqual({"ASSESS", "PEACOCK", "SPICY", "GRAPE", "COLOUR", "EMOJI"}, words)
        self.assertFalse({"ASS", "TURDS", "BULLSHIT", "PARIS", "XIV", "CS"} & words)
        three = (self.out / "Levels" / "words_3.txt").read_text().split()
        self.assertEqual(three, sorted(three))
        self.assertLessEqual({"CAT", "EAT", "GEM"}, set(three), "the tutorials spell these")


class PlayerTest(unittest.TestCase):
    def test_words_must_fit_the_tiles_and_the_hint(self) -> None:
        level = Level.parse(Line(Path(), 1, "1 | NEED | NEEDSA | E | | Topic | Clue"))
        known = player.Player(["NEED", "SEED", "SEND", "SAND", "DEED", "FEED", "SEE"])
        self.assertEqual(known.fitting_words(level), ["NEED", "SEED", "SEND"])

    def test_learns_letters_but_not_their_places(self) -> None:
        def most_guesses(words: list[str]) -> int:
            return max(player.play(words[0], words, random.Random(seed)) for seed in range(200))

        self.assertEqual(most_guesses(["STOP", "POTS", "TOPS", "SPOT"]), 4)
        self.assertEqual(most_guesses(["STOP", "SHOP", "SHOT", "HOST"]), 2)


if __name__ == "__main__":
    unittest.main()
