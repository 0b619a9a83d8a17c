"""Which words a puzzle may ask for: known to all, kind, whole and American."""

from __future__ import annotations

from dataclasses import dataclass
from pathlib import Path

from wordcraft.lexicon import Lexicon, read_words

LISTS = Path(__file__).with_name("words")
# Each list, and what is wrong with its words.
REFUSALS = {
    "unkind": "is not for a casual game",
    "jargon": "is jargon",
    "british": "is British",
    "obscure": "is not a word that everyone knows",
    "irregular": "is an inflected form",
}
SHORTEST_STEM = 3


def stems(word: str) -> set[str]:
    """What the word would come from, were it a plural, a verb form or a comparison."""
    found = {word[:-1]} if word.endswith("S") and not word.endswith("SS") else set()
    for ending in ("ES", "ED", "ING", "ER", "EST"):
        stem = word.removesuffix(ending)
        if stem != word and len(stem) >= 2:
            found |= {stem, stem + "E"}
            found |= {stem[:-1] + "Y"} if stem.endswith("I") else set()
            found |= {stem[:-1]} if len(stem) > 2 and stem[-1] == stem[-2] else set()
    return {stem for stem in found if len(stem) >= SHORTEST_STEM}


def is_compared(word: str, stem: str, dictionary: set[str]) -> bool:
    """BIGGER and BIGGEST go together; MOTHER has no MOTHEST."""
    for ending, partner in (("ER", "EST"), ("EST", "ER")):
        if word.endswith(ending) and word.removesuffix(ending) + partner in dictionary:
            return True
    return not word.endswith(("ER", "EST"))


@dataclass
class Screen:
    everyday: set[str]
    dictionary: set[str]
    listed: dict[str, str]
    whole: set[str]

    @staticmethod
    def read(lexicon: Lexicon) -> Screen:
        listed = {}
        for name, refusal in REFUSALS.items():
            listed |= {word: refusal for word in read_words(LISTS / f"{name}.words")}
        whole = set(read_words(LISTS / "whole.words"))
        return Screen(lexicon.everyday, lexicon.dictionary, listed, whole)

    def refusal(self, word: str) -> str | None:
        """Why the word should not be an answer, or None."""
        if word in self.listed:
            return self.listed[word]
        if word not in self.whole and any(
            stem in self.everyday and is_compared(word, stem, self.dictionary) for stem in stems(word)
        ):
            return "is an inflected form"
        return None
