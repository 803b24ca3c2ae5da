# Prints one balance of the stored wallet (the saved-variable text on stdin): the saved-variable text (the
# preference "CollectionN") holds each changed variable by its id; a balance
# never changed has the catalogue's default.
import json
import os
import sys

text, name = sys.stdin.read().strip(), sys.argv[1]
catalogue = os.path.join(os.path.dirname(__file__), "..", "..", "..", "content", "resources",
                         "SaveManager", "CollectionsNew.json")
variable = next(v for v in json.load(open(catalogue))["Variables"] if v["nameVariable"] == name)
stored = {entry.get("IdVariable"): entry.get("value") for entry in (json.loads(text) if text else [])}
print(stored.get(variable["idVariable"], variable["defaultValue"]))
