#!/usr/bin/env python3
"""Checks the layer rule on every C++ file of the tree.

    tools/check_layers.py [ROOT]

The layers, lowest first:

    engine < framework < data < services < dressup < games < tutorial < qa
    < content < app

A file of one layer may include another layer's headers only when that layer
is lower and its library is linked, directly or through another, by the
file's own library (as the root CMakeLists.txt links them). Test folders are
held to the library their program links (tests/CMakeLists.txt). Inside the
engine, a module includes only modules before it in ENGINE_ORDER (the main
loop in engine/app sits on the game's systems; the desktop window, its events
and the ad overlay in engine/window sit on everything), and the modules every
other one stands on include only below themselves: core < routine < scene,
and input on core. Prints each include that breaks a rule and exits with 1
when there is any.
"""

import os
import re
import sys

LAYERS = ["engine", "framework", "data", "services", "dressup", "games", "tutorial", "qa",
          "content", "app"]
RANK = {name: i for i, name in enumerate(LAYERS)}
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.MULTILINE)
GENERATOR = re.compile(r"\$<[A-Z_]+:(?:[A-Z_]+,)?([A-Za-z_]+)>")
# The engine's modules, lowest first: each includes only those before it.
ENGINE_ORDER = ["core", "routine", "scene", "input", "io", "serial", "threads", "image",
                "resources", "settings", "prefs", "ui", "anim", "fx", "audio", "net", "physics",
                "render", "app", "ads", "analytics", "platform", "window"]
ENGINE_RANK = {name: i for i, name in enumerate(ENGINE_ORDER)}
# The base modules and the only engine modules they may include.
ENGINE_BASE = {
    "core": {"core"},
    "routine": {"core", "routine"},
    "scene": {"core", "routine", "scene"},
    "input": {"core", "input"},
}
LINK_CALL = re.compile(
    r"\b(tofflins_link|target_link_libraries|tofflins_tests)\s*\(([^)]*)\)", re.DOTALL)


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def words(arguments):
    text = GENERATOR.sub(r"\1", re.sub(r"#[^\n]*", "", arguments))
    return [w for w in re.split(r"\s+", text) if w and w.strip('"')]


def links(root):
    """What each layer's library links directly, and what each test folder links."""
    direct = {name: set() for name in LAYERS}
    tests = {}
    text = read(os.path.join(root, "CMakeLists.txt"))
    for call, arguments in LINK_CALL.findall(text):
        args = [w.strip('"') for w in words(arguments)]
        if not args:
            continue
        target = "app" if args[0] == "tofflins" else args[0]
        if target in direct:
            direct[target].update(a for a in args[1:] if a in RANK)
    tests_file = os.path.join(root, "tests", "CMakeLists.txt")
    if os.path.exists(tests_file):
        for call, arguments in LINK_CALL.findall(read(tests_file)):
            args = [w.strip('"') for w in words(arguments)]
            if call == "tofflins_tests" and len(args) >= 2 and args[1] in RANK:
                tests[args[0]] = args[1]
    return direct, tests


def closure(direct, layer):
    seen, todo = set(), [layer]
    while todo:
        for dep in direct.get(todo.pop(), ()):
            if dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen


def sources(folder):
    for base, dirs, files in os.walk(folder):
        dirs[:] = [d for d in dirs if not d.startswith(".")]
        for name in files:
            if name.endswith((".h", ".hpp", ".cpp", ".cc")):
                yield os.path.join(base, name)


def check(root):
    direct, tests = links(root)
    problems = []
    folders = [(layer, os.path.join(root, layer)) for layer in LAYERS]
    folders += [(layer, os.path.join(root, "tests", folder)) for folder, layer in tests.items()]
    for layer, folder in folders:
        if not os.path.isdir(folder):
            continue
        allowed = closure(direct, layer)
        for path in sources(folder):
            text = read(path)
            for match in INCLUDE.finditer(text):
                target = match.group(1).split("/", 1)[0]
                if target not in RANK or target == layer:
                    continue
                line = text.count("\n", 0, match.start()) + 1
                where = f"{os.path.relpath(path, root)}:{line}"
                if RANK[target] > RANK[layer]:
                    problems.append(f"{where}: {layer} includes \"{match.group(1)}\", a layer above it")
                elif target not in allowed:
                    problems.append(f"{where}: {layer} includes \"{match.group(1)}\", but does not "
                                    f"link {target}")
    engine_root = os.path.join(root, "engine")
    modules = sorted(os.listdir(engine_root)) if os.path.isdir(engine_root) else []
    for module in modules:
        folder = os.path.join(engine_root, module)
        if not os.path.isdir(folder):
            continue
        if module not in ENGINE_RANK:
            problems.append(f"engine/{module}: a module missing from the engine's order "
                            "(ENGINE_ORDER in tools/check_layers.py)")
            continue
        for path in sources(folder):
            text = read(path)
            for match in INCLUDE.finditer(text):
                parts = match.group(1).split("/")
                if len(parts) < 3 or parts[0] != "engine" or parts[1] == module:
                    continue
                if ENGINE_RANK.get(parts[1], -1) < ENGINE_RANK[module] and parts[1] in ENGINE_RANK:
                    continue
                line = text.count("\n", 0, match.start()) + 1
                problems.append(f"{os.path.relpath(path, root)}:{line}: engine/{module} includes "
                                f"\"{match.group(1)}\", a module after it in the engine's order")
    for module, allowed in ENGINE_BASE.items():
        folder = os.path.join(root, "engine", module)
        if not os.path.isdir(folder):
            continue
        for path in sources(folder):
            text = read(path)
            for match in INCLUDE.finditer(text):
                parts = match.group(1).split("/")
                if len(parts) < 3 or parts[0] != "engine" or parts[1] in allowed:
                    continue
                line = text.count("\n", 0, match.start()) + 1
                problems.append(f"{os.path.relpath(path, root)}:{line}: engine/{module} includes "
                                f"\"{match.group(1)}\"; it may include only "
                                f"{', '.join('engine/' + m for m in sorted(allowed))}")
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = check(os.path.abspath(root))
    for problem in problems:
        print(problem)
    if problems:
        print(f"layers: {len(problems)} include(s) break the layer rule")
        return 1
    print("layers: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
