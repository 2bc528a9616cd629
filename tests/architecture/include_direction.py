#!/usr/bin/env python3
"""The one-way flow of the program's folders: each folder includes only the folders below it.

    include_direction.py SRC_DIR

From the top: app, check, rowfile, screens, console, runtime, platform. A folder includes its
own files and those of lower folders; check may include rowfile, never the reverse. The files
directly in platform/ (the machine's interfaces and the services every machine shares) are open
to all; a machine of its own (platform/terminal/, platform/headless/ ...) is included only within
platform/ and by the entry points, which pick the machine they run on.
"""
import pathlib
import re
import sys

ORDER = ["platform", "runtime", "console", "screens", "rowfile", "check", "app"]
ENTRY_POINTS = {"app/KavelornMain.cpp", "app/WindowsMain.cpp", "app/WindowsWindowMain.cpp",
                "app/HeadlessMain.cpp", "app/BrowserMain.cpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def problem(source: str, included: str) -> str | None:
    here, there = source.split("/")[0], included.split("/")[0]
    if there not in ORDER:
        return None  # a header beside the file, or one of a library
    if ORDER.index(there) > ORDER.index(here):
        return f"{here}/ includes {there}/, which is above it"
    machine_of_its_own = there == "platform" and included.count("/") > 1
    if machine_of_its_own and here != "platform" and source not in ENTRY_POINTS:
        return "only the entry points choose a machine"
    return None


def main() -> int:
    src = pathlib.Path(sys.argv[1])
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = path.relative_to(src).as_posix()
        if source.split("/")[0] not in ORDER:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match and (why := problem(source, match.group(1))):
                found.append(f"{source}:{number}: {match.group(1)}: {why}")
    print("\n".join(found) if found else f"ok: every include in {src} runs downhill")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
