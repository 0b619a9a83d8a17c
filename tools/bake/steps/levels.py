"""The level lists, the chapters and the extra-word guide. See docs/content.md."""

from functools import partial
from pathlib import Path

from job import Job, Output, Source
from wordcraft.chapters import Chapter, read_chapters
from wordcraft.level import Level
from wordcraft.level_book import ESCAPE_LEVEL, EXTRA_WORD_LEVELS, LevelBook, suggestions
from wordcraft.lexicon import Lexicon
from wordcraft.lines import compact_json, read_lines

PATTERNS = ["Levels/*.levels", "Levels/story.chapters", "Levels/story.dramas"]

SIDE_STORY_BASE_ID = 20000
# The game takes this many off NumLevels to find the last level that counts as a win.
UNCOUNTED_LEVELS = 23
DRAMA_FIELDS = {"scene": "SceneDramaTag", "progress": "ProgressDramaTag"}

Record = dict[str, object]


def jobs(sources: list[Source]) -> list[Job]:
    if not sources:
        return []
    folder = sources[0].path.parent
    inputs = [source.path for source in sources] + Lexicon(folder).inputs
    return [Job("Levels", partial(bake, folder), inputs)]


def bake(folder: Path, output: Output) -> None:
    lexicon = Lexicon(folder)
    book = LevelBook.read(folder)
    book.check(lexicon)
    count = len(book.story)
    dramas = read_dramas(folder / "story.dramas", count)

    def story_records(levels: list[Level]) -> list[Record]:
        return [record(level, level.number) | dramas.get(level.number, {}) for level in levels]

    side = [record(level, SIDE_STORY_BASE_ID + level.number) for level in book.side]
    size = {"NumLevels": count + UNCOUNTED_LEVELS}
    assets = {
        "GameLevels": size | {"Levels": story_records(book.story) + side},
        "HardGameLevels": size | {"Levels": story_records(book.hard)},
        "GameChapters": chapter_list(read_chapters(folder / "story.chapters", count), count),
        "ChallengeLevels": challenge_list(book),
        "ExtraWordGuide": extra_word_guide(book, lexicon),
    }
    for name, asset in assets.items():
        output.write(f"Levels/{name}.json", compact_json(asset))


def read_dramas(path: Path, level_count: int) -> dict[int, Record]:
    dramas: dict[int, Record] = {}
    for line in read_lines(path):
        number, kind, tag = line.fields("level", "kind", "tag")
        level = line.integer(number)
        line.require(kind in DRAMA_FIELDS and tag, "expected scene or progress, and a tag")
        line.require(1 <= level <= min(level_count, ESCAPE_LEVEL), "not a level before the escape")
        # The board shows the cell for a scene drama, and then never asks for a progress drama.
        line.require(level not in dramas, f"level {level} already has a drama")
        dramas[level] = {DRAMA_FIELDS[kind]: tag}
    return dramas


def record(level: Level, level_id: int) -> Record:
    """Empty fields are left out, since all of these are parsed at start-up."""
    fields: Record = {
        "Id": level_id,
        "LettersNum": len(level.tiles),
        "Answer": level.answer,
        "GiveLetters": level.tiles,
        "KeepLetters": level.keeps_order,
        "Hint": level.hint,
        "RewardLetters": level.reward,
        "Tips": level.tip(),
        "Exp": level.clue,
    }
    return {name: value for name, value in fields.items() if value}


def chapter_list(chapters: list[Chapter], level_count: int) -> Record:
    records = [
        {
            "Name": chapter.name,
            "Index": index,
            "Task": chapter.texts["task"][0],
            "NPCSay": chapter.texts["captain"],
            "PlayerSay": chapter.texts["otis"],
            "StartLevelOrder": chapter.levels[0],
            "Levels": list(chapter.levels),
        }
        for index, chapter in enumerate(chapters, 1)
    ]
    return {"NumberOfLevels": level_count, "Chapters": records}


def challenge_list(book: LevelBook) -> Record:
    days = [
        {"day": day, "Levels": [record(level, place) for place, level in enumerate(levels, 1)]}
        for day, levels in enumerate(book.days, 1)
    ]
    return {"NumDays": len(days), "Days": days}


def extra_word_guide(book: LevelBook, lexicon: Lexicon) -> Record:
    guides = []
    for level in book.story:
        if level.number in EXTRA_WORD_LEVELS and not level.hint:
            words = suggestions(level, lexicon.familiar)
            level.line.require(words, "the tiles spell no other familiar word to suggest")
            guides.append({"Level": level.number, "ExtraWords": words})
    return {"ExtraWordGuides": guides}
