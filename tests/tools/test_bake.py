"""Runs the real bake over small content folders."""

import json
import struct
import sys
import tempfile
import unittest
from array import array
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))

import bake
import plan
from job import BakeError, run_program
from steps import copies, noises, packed_texts, pictures, tunes

STEPS = [copies, noises, packed_texts, pictures, tunes]


def svg(attributes: str, body: str = "") -> str:
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


def loop(bars: str) -> str:
    return f"X:1\nT:loop\n%%bake loop\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n{bars}\n"


class BakeTest(unittest.TestCase):
    def setUp(self) -> None:
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.out = folder / "content", folder / "out"
        self.content.mkdir()
        self.enterContext(mock.patch("bake.find_steps", return_value=STEPS))

    def bake(self, sources: dict[str, str]) -> int:
        for name, text in sources.items():
            (self.content / name).write_text(text, encoding="utf-8")
        plan.stamp.cache_clear()
        return bake.bake(self.content, self.out, 2)

    def pictures(self) -> dict[str, list[float]]:
        return json.loads((self.out / "pictures.json").read_text())

    def test_bakes_only_what_changed(self) -> None:
        self.assertEqual(self.bake({"a.txt": "1", "b.svg": svg('width="4" height="4"')}), 2)
        written = {path: path.stat().st_mtime_ns for path in self.out.iterdir()}
        self.assertEqual(self.bake({"a.txt": "1"}), 0)
        self.assertEqual({path: path.stat().st_mtime_ns for path in written}, written)

        self.assertEqual(self.bake({"a.txt": "2"}), 1)
        (self.out / "a.txt").unlink()
        self.assertEqual(self.bake({}), 1)
        self.assertEqual((self.out / "a.txt").read_text(), "2")

        (self.content / "b.svg").unlink()
        self.bake({})
        self.assertFalse((self.out / "b.png").exists())
        self.assertEqual(self.pictures(), {})

    def test_sheet_keeps_sizes_in_units(self) -> None:
        children = (
            '<svg id="a" width="40" height="20" data-scale="0.5" data-slice="1 2 3 4"/>'
            '<svg id="b" viewBox="0 0 8 6"><use href="#a"/></svg>'
        )
        self.bake({"ui.sheet.svg": svg("", children)})
        self.assertEqual(
            self.pictures(), {"ui/a": [40, 20, 1, 2, 3, 4], "ui/b": [8, 6, 0, 0, 0, 0]}
        )
        png = (self.out / "ui/a.png").read_bytes()
        self.assertEqual(struct.unpack(">II", png[16:24]), (20, 10))

    def test_packed_text_of_either_length_unpacks(self) -> None:
        for value in ({"a": "é"}, {"ab": "é"}):
            self.bake({"c.packed.json": json.dumps(value, ensure_ascii=False)})
            data = (self.out / "c.txt").read_text(encoding="utf-8").strip().encode("utf-16-le")
            self.assertEqual(json.loads(data[1 if data[0] == 1 else 2 :]), value)

    def samples(self, sound: str) -> array:
        ogg = self.out / f"Sound/{sound}.ogg"
        return array("f", run_program("sox", ogg, "-c", "1", "-t", "f32", "-"))

    def test_loop_ends_on_its_bar_line_and_rings_into_its_start(self) -> None:
        self.bake({"a.abc": loop("z2 | z c |")})
        samples = self.samples("loop")
        self.assertEqual(len(samples), 2 * 44100)
        self.assertGreater(max(samples[:200]), max(samples[-200:]) / 2)

    def test_noises_are_level_matched_and_repeatable(self) -> None:
        book = "[soft]\n0 | -20 | synth 0.3 pinknoise\n[loud]\n0 | 0 | synth 0.3 pinknoise\n"
        self.bake({"a.sox": book})
        self.assertAlmostEqual(max(self.samples("soft")), max(self.samples("loud")), delta=0.03)
        first = (self.out / "Sound/loud.ogg").read_bytes()
        (self.out / "Sound/loud.ogg").unlink()
        self.assertEqual(self.bake({}), 1)
        self.assertEqual((self.out / "Sound/loud.ogg").read_bytes(), first)

    def test_an_effect_that_starts_at_full_swing_starts_without_a_click(self) -> None:
        self.bake({"a.sox": "[knock]\n0 | 0 | synth 0.2 square 100\n"})
        samples = self.samples("knock")
        peak = max(map(abs, samples))
        self.assertLess(max(map(abs, samples[:20])), peak / 100)
        self.assertGreater(max(map(abs, samples[:441])), peak / 2)

    def test_faulty_sources_are_named(self) -> None:
        size = 'width="4" height="4"'
        self.bake({"taken.txt": ""})
        for name, text, complaint in [
            ("a.json", "{,}", "invalid JSON"),
            ("a.json", "[NaN]", "invalid JSON"),
            ("a.svg", "<svg", "invalid SVG"),
            ("a.svg", svg(size, "<filter><feDropShadow/></filter>"), "feDropShadow"),
            ("a.svg", svg(size, '<rect fill="url(#gone)"/>'), "#gone"),
            ("a.svg", svg(size + ' data-slice="3 0 3 0"'), "overlap"),
            ("a.svg", svg(""), "width"),
            ("a.abc", loop("c2 | c3 | c2 |"), "Bar 1"),
            ("a.abc", loop("V:1\nc2 | c2 |\nV:2\nC2 |"), "one length"),
            ("a.sox", "[a]\nsynth 1 sine 440", "a layer is"),
            ("a.bmp", "", "no step"),
            ("taken.packed.json", "{}", "also made by taken.txt"),
        ]:
            with self.subTest(complaint):
                with self.assertRaisesRegex(BakeError, f"^{name}[:,] .*{complaint}"):
                    self.bake({name: text})
            (self.content / name).unlink()


if __name__ == "__main__":
    unittest.main()
