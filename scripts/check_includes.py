#!/usr/bin/env python3
"""Fails when a file under src/ includes a library its own does not stand on, or includes run in a circle."""

import graphlib
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SOURCES = ROOT / "src"


def visible_libraries():
    """For each library of CMakeLists.txt: itself and everything below it."""
    visible = {}
    rows = re.findall(r"^vandrel_library\((\w+)([^)]*)\)", (ROOT / "CMakeLists.txt").read_text(), re.M)
    for name, arguments in rows:
        stands_on = [word for word in arguments.split() if word in visible]
        visible[name] = {name}.union(*(visible[below] for below in stands_on))
    return visible


def includes_by_module():
    """A module is a header with its source file, so that a circle through either is found."""
    includes = {}
    for file in sorted(SOURCES.rglob("*")):
        if file.suffix in (".h", ".cpp"):
            module = str(file.relative_to(SOURCES).with_suffix(""))
            included = re.findall(r'^#include "(.+)\.h"', file.read_text(), re.M)
            includes.setdefault(module, set()).update(set(included) - {module})
    return includes


def main():
    visible = visible_libraries()
    includes = includes_by_module()
    faults = [
        f"{module} must not include {other}.h"
        for module, included in includes.items()
        for other in sorted(included)
        if other.split("/")[0] not in visible[module.split("/")[0]]
    ]
    try:
        graphlib.TopologicalSorter(includes).prepare()
    except graphlib.CycleError as error:
        faults.append("circle: " + " -> ".join(reversed(error.args[1])))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
