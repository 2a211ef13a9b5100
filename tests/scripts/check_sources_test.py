#!/usr/bin/env python3
"""The layering rules of scripts/check-sources on small module graphs of their own."""

import importlib.machinery
import importlib.util
import json
import os
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
_loader = importlib.machinery.SourceFileLoader("check_sources",
                                               os.path.join(ROOT, "scripts", "check-sources"))
_spec = importlib.util.spec_from_loader("check_sources", _loader)
check_sources = importlib.util.module_from_spec(_spec)
_loader.exec_module(check_sources)


def layering(modules):
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump({"modules": modules}, f)
    try:
        return check_sources.Layering(f.name)
    finally:
        os.unlink(f.name)


def module(dirs, deps=(), links=None):
    return {"dirs": list(dirs), "deps": list(deps),
            "links": list(deps if links is None else links)}


# core <- gameplay <- menus <- online, the way the game's folders stand.
GAME = {
    "core": module(["src/core"], ["engine", "nlohmann_json::nlohmann_json"]),
    "engine": module(["src/platform/engine"], ["Threads::Threads"]),
    "gameplay": module(["src/gameplay"], ["core"]),
    "menus": module(["src/menus"], ["gameplay"]),
    "online": module(["src/online"], ["menus"]),
}


def graph_breaches(modules):
    breaches = []
    layering(modules).check_graph(breaches)
    return breaches


def include_breaches(modules, relpath, header):
    breaches = []
    layering(modules).check(relpath, f'#include "{header}"\n', breaches)
    return breaches


class ModuleGraph(unittest.TestCase):
    def test_the_game_shaped_graph_is_clean(self):
        self.assertEqual(graph_breaches(GAME), [])

    def test_a_dependency_back_up_is_refused_for_each_module_on_the_cycle(self):
        modules = dict(GAME, gameplay=module(["src/gameplay"], ["core", "menus"]))
        breaches = graph_breaches(modules)
        for name, on_cycle in (("gameplay", True), ("menus", True), ("online", False),
                               ("core", False)):
            with self.subTest(module=name):
                self.assertEqual(any(f"module {name} reaches itself" in b for b in breaches),
                                 on_cycle, breaches)

    def test_a_link_outside_the_dependencies_is_refused(self):
        modules = dict(GAME, gameplay=module(["src/gameplay"], ["core"], ["core", "menus"]))
        self.assertEqual(graph_breaches(modules),
                         ["CMakeLists.txt: module gameplay links menus, which is not among its "
                          "dependencies; links point down only"])

    def test_a_dependency_that_names_nothing_is_refused(self):
        modules = dict(GAME, menus=module(["src/menus"], ["gameplay", "menu"]))
        self.assertEqual(len(graph_breaches(modules)), 1)


class Includes(unittest.TestCase):
    def test_includes_follow_the_graph(self):
        cases = [
            ("src/menus/a.cpp", "gameplay/run_screens.hpp", True),
            ("src/menus/a.cpp", "core/services.hpp", True),
            ("src/menus/a.cpp", "platform/engine/world.hpp", True),
            ("src/menus/a.cpp", "menus/menu_handler.hpp", True),
            ("src/gameplay/a.cpp", "menus/menu_handler.hpp", False),
            ("src/menus/a.cpp", "online/leaderboard_handler.hpp", False),
            ("src/core/a.cpp", "gameplay/scene_handler.hpp", False),
        ]
        for relpath, header, allowed in cases:
            with self.subTest(file=relpath, header=header):
                breaches = include_breaches(GAME, relpath, header)
                self.assertEqual(breaches == [], allowed, breaches)

    def test_an_upward_entry_left_in_the_graph_allows_nothing(self):
        graph = dict(GAME)
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
            json.dump({"modules": graph, "upward": {"gameplay": ["menus"]}}, f)
        try:
            breaches = []
            check_sources.Layering(f.name).check("src/gameplay/a.cpp",
                                                 '#include "menus/menu_handler.hpp"\n', breaches)
        finally:
            os.unlink(f.name)
        self.assertEqual(len(breaches), 1)


if __name__ == "__main__":
    unittest.main()
