"""The dictionaries of the story boards and of the battle."""

from functools import partial

from job import Job, Output, Source
from wordcraft.lexicon import STORY_LENGTHS, Lexicon
from wordcraft.lines import compact_json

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
        output.write(f"Word/L_{length}.txt", "\n".join(words) + "\n")
        if length in STORY_LENGTHS:
            word_list = {"Length": length, "Words": words}
            output.write(f"Levels/words_{length}.json", compact_json(word_list))
    output.write("Levels/extra.txt", "\n".join(sorted(lexicon.extra)) + "\n")
