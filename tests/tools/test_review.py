"""The editor's marks: answers that echo, clues that repeat and cards that give answers away."""

import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(ROOT / "tools" / "bake"), str(ROOT / "tools" / "levels")]

import review
from wordcraft.chapters import Chapter
from wordcraft.level import Level
from wordcraft.level_book import LevelBook
from wordcraft.lexicon import Lexicon
from wordcraft.lines import Line

LEXICON = Lexicon(ROOT / "content" / "Levels")


def level(file: str, number: int, answer: str, clue: str) -> Level:
    return Level.parse(Line(Path(f"{file}.levels"), number, f"{number} | {answer} | {answer} | | | Topic | {clue}"))


def marks(*levels: Level) -> list[str]:
    return list(review.repeated_clues(list(levels), LEXICON.dictionary))


class ReviewTest(unittest.TestCase):
    def test_the_shipped_levels_carry_no_mark(self) -> None:
        self.assertEqual(review.review(ROOT / "content" / "Levels", LEXICON), [])

    def test_clues_that_lean_on_each_other_or_say_the_same_are_marked(self) -> None:
        cases = {
            "each clue names": ("FALL", "What pride comes before", "PRIDE", "It goes before a fall"),
            "each clue names ": ("TRACK", "What a train runs on", "TRAIN", "It follows its tracks"),
            "both say deep": ("GRIEF", "Deep sorrow", "SORROW", "Deep sadness"),
            'both clues say "get shorter as"': (
                "CANDLE", "It gets shorter as it works", "PENCIL", "It gets shorter as the story gets longer"),
            'both clues say "it tak two"': ("TANGO", "It takes two", "SEESAW", "It takes two to go up and down"),
            "related answers, and both clues say mad, tre": ("WOOD", "What trees are made of", "WOODEN",
                                                              "Made from a tree"),
        }  # fmt: skip
        for complaint, (one, one_clue, other, other_clue) in cases.items():
            with self.subTest(complaint):
                found = marks(level("story", 1, one, one_clue), level("daily", 9, other, other_clue))
                self.assertEqual(len(found), 1)
                self.assertIn(complaint.strip(), found[0])
                self.assertTrue(found[0].startswith(f"story.levels:1 {one} and daily.levels:9 {other}"))

    def test_a_shared_formula_or_a_common_word_is_no_mark(self) -> None:
        pairs = [
            ("BANG", "The sound of a slammed door", "SIZZLE", "The sound of bacon"),
            ("BED", "You make it in the morning", "LIE", "It makes a puppet's nose grow"),
            ("STONE", "A rock you could throw", "HARD", "Not soft"),
        ]
        for one, one_clue, other, other_clue in pairs:
            with self.subTest(one):
                self.assertEqual(marks(level("story", 1, one, one_clue), level("story", 2, other, other_clue)), [])

    def test_answers_that_share_a_root_are_marked_only_close_together(self) -> None:
        related = [("SLEEP", "ASLEEP"), ("VISIBLE", "INVISIBLE"), ("SILENT", "SILENCE"), ("WATER", "WATERFALL"),
                   ("SAND", "SANDAL"), ("DANGER", "DANGEROUS")]  # fmt: skip
        unrelated = [("CAT", "CATCH"), ("LOVE", "GLOVE"), ("STAR", "STARE"), ("PAST", "PASTA")]
        for one, other in related:
            with self.subTest(one):
                self.assertTrue(review.share_root(one, other, LEXICON.dictionary))
        for one, other in unrelated:
            with self.subTest(one):
                self.assertFalse(review.share_root(one, other, LEXICON.dictionary))

        def book(gap: int) -> LevelBook:
            story = [level("story", 132, "SLEEP", "Rest"), level("story", 132 + gap, "ASLEEP", "Out cold")]
            return LevelBook(story, [], [], [])

        self.assertEqual(len(list(review.echoed_answers(book(review.STORY_ROOT_SPAN), LEXICON.dictionary))), 1)
        self.assertEqual(list(review.echoed_answers(book(review.STORY_ROOT_SPAN + 1), LEXICON.dictionary)), [])
        days = [level("daily", 83, "VISIBLE", "In plain sight"), level("daily", 85, "INVISIBLE", "Not to be seen")]
        self.assertEqual(
            list(review.echoed_answers(LevelBook([], [], [], days), LEXICON.dictionary)),
            ["daily.levels:83 VISIBLE and daily.levels:85 INVISIBLE share a root, too close together"],
        )
        twins = LevelBook([level("story", 506, "WOOD", "Oak")], [level("hard", 506, "WOODEN", "Oaken")], [], [])
        self.assertEqual(list(review.echoed_answers(twins, LEXICON.dictionary)), [], "twins are never both played")

    def test_a_card_that_names_one_of_its_first_answers_is_marked(self) -> None:
        story = [level("story", n, answer, "Clue") for n, answer in enumerate(["DIG", "KEY", "GULL", "MOON"], 1)]
        cards = {"its talk": ("The Spoon", "That fat gull is on your sill again, under the moon."),
                 "its name": ("The Gull Post", "That fat bird is on your sill again, under the moon.")}  # fmt: skip
        for where_said, (name, talk) in cards.items():
            with self.subTest(where_said):
                card = Chapter(Line(Path("story.chapters"), 5, f"[1-10] {name}"), name, range(1, 11))
                card.texts["captain"] = [talk]
                self.assertEqual(list(review.telling_cards([card], story)),
                                 ["story.chapters:5: the card names story.levels:3 GULL"])  # fmt: skip


if __name__ == "__main__":
    unittest.main()
