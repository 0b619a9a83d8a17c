"""The dictionaries of the story boards and of the battle."""

from functools import partial

from job import Job, Output, Source
from wordcraft.lexicon import STORY_LENGTHS, Lexicon

PATTERNS = ["Levels/*.words"]

BATTLE_LENGTHS = range(2, 16)


def jobs(sources: list[Source]) -> list[Job]:
    if not sources:
        return []
    lexicon = Lexicon(sources[0].path.parent)
    return [Job("word lists", partial(bake, lexicon), lexicon.inputs)]


def bake(lexicon: Lexicon, output: Output) -> None:
    dictionary = sorted(lexicon.dictionary)
    for length in BATTLE_LENGTHS:
        words = [word for word in dictionary if len(word) == length]
        lines = "\n".join(words) + "\n"
        output.write(f"Word/L_{length}.txt", lines)
        if length in STORY_LENGTHS:
            output.write(f"Levels/words_{length}.txt", lines)
    output.write("Levels/extra.txt", "\n".join(sorted(lexicon.extra)) + "\n")
