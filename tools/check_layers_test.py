#!/usr/bin/env python3
"""Tries tools/check_layers.py on small fixture trees: a clean one passes, a
planted upward include and an include of a layer not linked each fail."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layers.py")

CMAKE = """
tofflins_layer(framework)
tofflins_link(framework engine)
tofflins_layer(data)
tofflins_link(data framework)
tofflins_layer(services)
tofflins_link(services data)
tofflins_layer(games)
tofflins_link(games services)
tofflins_layer(qa)
tofflins_link(qa services)
target_link_libraries(content PUBLIC games "$<LINK_LIBRARY:WHOLE_ARCHIVE,qa>")
"""


class LayerCheck(unittest.TestCase):
    def tree(self, files):
        root = tempfile.mkdtemp()
        files = dict(files)
        files["CMakeLists.txt"] = CMAKE
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return root

    def run_check(self, files):
        result = subprocess.run([sys.executable, SCRIPT, self.tree(files)], capture_output=True,
                                text=True)
        return result.returncode, result.stdout

    CLEAN = {
        "engine/core/Log.h": "#pragma once\n#include <string>\n",
        "framework/save/Store.cpp": '#include "engine/core/Log.h"\n',
        "qa/Cheats.cpp": '#include "services/Wallet.h"\n#include "engine/core/Log.h"\n',
        "content/Scenes.cpp": '#include "qa/Cheats.h"\n#include "games/Board.h"\n',
    }

    def test_a_clean_tree_passes(self):
        code, out = self.run_check(self.CLEAN)
        self.assertEqual(code, 0, out)
        self.assertIn("layers: ok", out)

    def test_a_planted_upward_include_fails(self):
        files = dict(self.CLEAN)
        files["engine/core/Log.cpp"] = '#include "engine/core/Log.h"\n\n#include "framework/save/Store.h"\n'
        code, out = self.run_check(files)
        self.assertEqual(code, 1, out)
        self.assertIn('engine/core/Log.cpp:3: engine includes "framework/save/Store.h", a layer above it',
                      out)

    def test_the_engine_base_modules_include_only_below_themselves(self):
        files = dict(self.CLEAN)
        files["engine/scene/World.cpp"] = '#include "engine/core/Log.h"\n#include "engine/routine/Routine.h"\n'
        self.assertEqual(self.run_check(files)[0], 0)
        files["engine/routine/Routine.cpp"] = '#include "engine/app/Application.h"\n'
        code, out = self.run_check(files)
        self.assertEqual(code, 1, out)
        self.assertIn('engine/routine/Routine.cpp:1: engine/routine includes "engine/app/Application.h"', out)

    def test_the_engine_modules_follow_their_order(self):
        files = dict(self.CLEAN)
        files["engine/window/SdlWindow.cpp"] = '#include "engine/render/Renderer.h"\n'
        files["engine/render/Renderer.cpp"] = '#include "engine/ui/Image.h"\n'
        self.assertEqual(self.run_check(files)[0], 0, self.run_check(files)[1])
        files["engine/render/Painter.cpp"] = '#include "engine/core/Log.h"\n#include "engine/window/SdlWindow.h"\n'
        code, out = self.run_check(files)
        self.assertEqual(code, 1, out)
        self.assertIn('engine/render/Painter.cpp:2: engine/render includes "engine/window/SdlWindow.h", '
                      'a module after it in the engine\'s order', out)
        files = dict(self.CLEAN)
        files["engine/gadgets/Gadget.cpp"] = '#include "engine/core/Log.h"\n'
        code, out = self.run_check(files)
        self.assertEqual(code, 1, out)
        self.assertIn("engine/gadgets: a module missing from the engine's order", out)

    def test_an_include_of_a_lower_layer_not_linked_fails(self):
        files = dict(self.CLEAN)
        files["qa/Board.cpp"] = '#include "games/Board.h"\n'
        code, out = self.run_check(files)
        self.assertEqual(code, 1, out)
        self.assertIn('qa/Board.cpp:1: qa includes "games/Board.h", but does not link games', out)
        files["qa/Board.cpp"] = '#include "data/Records.h"\n'
        self.assertEqual(self.run_check(files)[0], 0)  # linked through services
        files["content/Direct.cpp"] = '#include "app/Main.h"\n'
        self.assertEqual(self.run_check(files)[0], 1)


if __name__ == "__main__":
    unittest.main()
