#!/usr/bin/env python3
"""Checks the localisation tables against the key index.

    tools/check_texts.py [content/resources]

For every language of content/resources/Localization.json: its table
Lexiwell/language_<code>.json exists, describes the same language, has a
non-empty text for every key and none for keys the index lacks; every text
keeps the fallback language's tokens ({%KEY}, {$name}, {0}); the mascot's
tutorial lines hold nothing the dialogue grammar would take apart (double
quotes, a word directly before "("); every font the tables name resolves to an
installed file. Prints each problem and exits with 1 when there is any.
"""

import json
import os
import re
import sys

TOKEN = re.compile(r"\{%[^{}%\s]+\}|\{\$[^{}\s]+\}|\{\d+(?:,-?\d+)?(?::[^}]*)?\}")
CALL_LIKE = re.compile(r"\S\(")
FONT_RESOURCE = re.compile(r"Resources/(.*)\.")
MATERIAL_FOLDER = re.compile(r"Resources/(.*/).*\.asset")


def load(root, resource):
    path = os.path.join(root, resource + ".json")
    with open(path, encoding="utf-8") as f:
        return json.load(f)


class Checker:
    def __init__(self, root):
        self.root = root
        self.problems = []

    def problem(self, text):
        self.problems.append(text)

    def exists(self, resource):
        return os.path.isfile(os.path.join(self.root, resource + ".json"))

    def check_font(self, where, asset_path, rich):
        match = FONT_RESOURCE.search(asset_path)
        if not match or not self.exists(match.group(1)):
            self.problem(f"{where}: font {asset_path!r} has no font asset")
            return
        asset = load(self.root, match.group(1))
        for font_file in [asset.get("path", "")] + asset.get("fallbackPaths", []):
            if font_file and not os.path.isfile(font_file):
                self.problem(f"{where}: font file {font_file} is not installed")
        if rich:
            folder = MATERIAL_FOLDER.search(asset_path)
            if not folder or not self.exists(folder.group(1) + "MaterialPack"):
                self.problem(f"{where}: rich font {asset_path!r} has no MaterialPack beside it")

    def check_index(self, keys):
        seen = set()
        for key in keys:
            if key in seen:
                self.problem(f"index: key {key} is listed twice")
            seen.add(key)

    def check_table(self, index, definition, keys, fallback):
        code = definition["languageCode"]
        resource = "Lexiwell/language_" + code
        if not self.exists(resource):
            self.problem(f"{code}: no table {resource}.json")
            return None
        table = load(self.root, resource)
        for field in ("languageCode", "languageDirection", "fontTTF", "fontRich"):
            if table.get(field) != definition.get(field):
                self.problem(f"{code}: {field} differs from the index")
        if table.get("index") != index:
            self.problem(f"{code}: index {table.get('index')} should be {index}")
        values = table.get("Values", {})
        if not isinstance(values, dict):
            self.problem(f"{code}: Values should map keys to texts")
            return None
        for key in keys:
            text = values.get(key)
            if not isinstance(text, str) or not text.strip():
                self.problem(f"{code}: no text for {key}")
            elif fallback is not None:
                self.check_text(code, key, text, fallback.get(key, ""))
        for key in values:
            if key not in keys:
                self.problem(f"{code}: text for {key}, which the index lacks")
        self.check_font(code, table.get("fontTTF", ""), rich=False)
        self.check_font(code, table.get("fontRich", ""), rich=True)
        return values

    def check_text(self, code, key, text, fallback_text):
        if sorted(TOKEN.findall(text)) != sorted(TOKEN.findall(fallback_text)):
            self.problem(f"{code}: {key} does not keep the tokens of the fallback text")
        if key.startswith("TUTORIAL_") and ('"' in text or CALL_LIKE.search(text)):
            self.problem(f"{code}: {key} holds a quote or a call-like word")

    def run(self):
        settings = load(self.root, "Localization")
        index = settings.get("indexLanguage") or {}
        keys = index.get("Keys", [])
        languages = index.get("Language", [])
        self.check_index(keys)
        fallback_index = settings.get("fallbackLanguage", 0)
        order = [fallback_index] + [i for i in range(len(languages)) if i != fallback_index]
        fallback = None
        for i in order:
            values = self.check_table(i, languages[i], set(keys), fallback)
            if i == fallback_index:
                fallback = values or {}
        return not self.problems


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "resources")
    checker = Checker(root)
    ok = checker.run()
    for text in checker.problems:
        print(text)
    print("texts: ok" if ok else f"texts: {len(checker.problems)} problems")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
