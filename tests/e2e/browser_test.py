#!/usr/bin/python3
"""The web page in Debian's headless Chromium, served from the web build's folder on 127.0.0.1:

    browser_test.py HEADLESS LIBRARY-DIR WEB-DIR [CASE...]

HEADLESS is the Linux build's kavelorn-headless, whose --png pictures of the same keys the
canvas must equal; LIBRARY-DIR holds its KAVELORN.QSL. Each case runs in a browser of its own,
with storage of its own. Without CASE, every case runs."""
import os
import subprocess
import sys
import tempfile
import time

import browser_offline
import browser_tabs
from browser_page import Browser, Server
from vga_pictures import differing_cells, read_png

CORPUS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "corpus")
# A draw, its seven numbers and four extra numbers, then "j" for yes.
DRAW = "2" + "0102030405060708091011" + "j"
# Forty rows that win nothing in that draw: a full first page that waits for Enter.
FORTY_ROWS = (b" 40 \r\n" + b"12,13,14,15,16,17,18 \r\n" * 40 + b" 0 \r\n")

# The keys of the key scripts, as a keyboard gives them: (code, key, text, virtual key code).
NAMED_KEYS = {"<Enter>": ("Enter", "Enter", "\r", 13), "<Esc>": ("Escape", "Escape", "", 27)}


def key_of(character):
    if character.isdigit():
        return ("Digit" + character, character, character, ord(character))
    if character == " ":
        return ("Space", " ", " ", 32)
    return ("Key" + character.upper(), character, character, ord(character.upper()))


def keys_of(script):
    """The keys of a script of characters and the names above."""
    keys, at = [], 0
    while at < len(script):
        name = next((n for n in NAMED_KEYS if script.startswith(n, at)), None)
        keys.append(NAMED_KEYS[name] if name else key_of(script[at]))
        at += len(name) if name else 1
    return keys


class Case:
    def __init__(self, headless, library, server):
        self.headless, self.library, self.server = headless, library, server
        self.browser = Browser()
        self.failures = []

    def check(self, condition, what):
        if not condition:
            self.failures.append(what)
            print(f"  FAIL: {what}")
            if self.browser.console:
                print(f"  the page's console: {self.browser.console[-5:]}")

    def type(self, script, tab=None):
        """Each key once the program waits for one, as a person types."""
        tab = tab or self.browser
        for code, key, text, key_code in keys_of(script):
            self.settle(tab)
            tab.key(code, key, text, key_code=key_code)
        self.settle(tab)

    def settle(self, tab=None):
        """Until the program waits for a key, or has ended."""
        (tab or self.browser).until("kavelorn.waitingForKey || kavelorn.ended")

    def expected_file(self, script):
        """The row file kavelorn-headless makes of the keys."""
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([self.headless, "--library-dir", self.library], input=script.encode(),
                           cwd=folder, check=True, stdout=subprocess.DEVNULL)
            with open(os.path.join(folder, "LOTTONR.FIL"), "rb") as made:
                return made.read()

    def expected_picture(self, script, row_file=None):
        with tempfile.TemporaryDirectory() as folder:
            if row_file is not None:
                with open(os.path.join(folder, "LOTTONR.FIL"), "wb") as out:
                    out.write(row_file)
            subprocess.run([self.headless, "--library-dir", self.library, "--png", "pictures"],
                           input=script.encode(), cwd=folder, check=True,
                           stdout=subprocess.DEVNULL)
            return read_png(os.path.join(folder, "pictures", "end.png"))

    def shows(self, script, allowed_cells, what, row_file=None):
        """The canvas comes to equal the headless picture of the same keys; one cell may be
        allowed to differ, the cursor's, which blinks in its own time."""
        expected = self.expected_picture(script, row_file)
        deadline, cells = time.time() + 20, set()
        while time.time() < deadline:
            cells = differing_cells(self.browser.canvas_rgb(), expected)
            if len(cells) <= allowed_cells:
                break
            time.sleep(0.1)
        self.check(len(cells) <= allowed_cells,
                   f"{what}: {len(cells)} cells differ, such as {sorted(cells)[:5]}")

    def upload(self, name, contents):
        """Hands a file to the page's upload button; what the program answered."""
        path = os.path.join(self.browser.profile, name)
        with open(path, "wb") as out:
            out.write(contents)
        self.browser.evaluate("kavelorn.upload = null")
        document = self.browser.call("DOM.getDocument")
        node = self.browser.call("DOM.querySelector", nodeId=document["root"]["nodeId"],
                                 selector="#ladda-upp")
        self.browser.call("DOM.setFileInputFiles", files=[path], nodeId=node["nodeId"])
        return self.browser.until("kavelorn.upload")

    def download(self, name):
        """The bytes the page's download button gives for the file, or None."""
        target = os.path.join(self.browser.downloads, name)
        if os.path.exists(target):
            os.remove(target)
        button = "ladda-ner" if name == "LOTTONR.FIL" else "ladda-ner-bak"
        self.browser.evaluate(f"document.getElementById('{button}').click()")
        deadline = time.time() + 10
        while time.time() < deadline:
            if os.path.exists(target):
                with open(target, "rb") as got:
                    return got.read()
            time.sleep(0.05)
        return None

    def close(self):
        self.browser.close()


def pictures(case):
    """The canvas is the VGA picture of kavelorn-headless --png, at the menu, the information
    screen and a lotto result page."""
    case.browser.open(case.server.address)
    case.shows("", 0, "the menu")
    case.type("4")
    case.shows("4", 0, "the information screen")
    case.type("x")
    answer = case.upload("LOTTONR.FIL", FORTY_ROWS)
    case.check(answer and answer["taken"], f"the forty rows are taken: {answer}")
    case.type(DRAW)
    case.shows(DRAW, 1, "the first page of a lotto check", FORTY_ROWS)


def storage(case):
    """A row file made by keys survives a reload, and the download gives its bytes."""
    expected = open(os.path.join(CORPUS, "create-example", "expected.LOTTONR.FIL"), "rb").read()
    case.browser.open(case.server.address)
    case.type("1c2<Enter>03 08 11 15 23 34 35<Enter>j01 02 13 14 25 26 33<Enter>j1<Enter>"
              "3811152j")
    case.check(case.browser.until("kavelorn.saves > 0 && !kavelorn.saving", 10),
               "the page saves the row file")
    case.browser.open(case.server.address)
    case.check(case.download("LOTTONR.FIL") == expected,
               "after a reload the download gives the file the keys made")
    names = case.browser.evaluate("FS.readdir('/kavelorn')")
    case.check(sorted(names) == [".", "..", "LOTTONR.FIL"], f"no temporary file is left: {names}")
    case.type("5")
    case.check(case.browser.until("kavelorn.ended") == "program ended", "5 ends the program")
    said = case.browser.evaluate("document.getElementById('besked').textContent")
    case.check("avslutats" in said, f"and the page says so: {said}")


def upload(case):
    """An uploaded file is checked by the program; a good one replaces the row file and keeps
    the old one as LOTTONR.BAK, a bad one changes nothing."""
    first = b" 1 \r\n01,02,03,04,05,06,07 \r\n 1 \r\n3811152\r\n"
    case.browser.open(case.server.address)
    answer = case.upload("first.fil", first)
    case.check(answer and answer["taken"] and answer["text"] == "Radfilen är inläst.",
               f"a first file is taken: {answer}")
    answer = case.upload("forty.fil", FORTY_ROWS)
    case.check(answer and answer["taken"], f"a second file is taken: {answer}")
    case.check(case.download("LOTTONR.FIL") == FORTY_ROWS, "the row file is the one uploaded")
    case.check(case.download("LOTTONR.BAK") == first, "the one before it is the backup")
    for bad, why in [(b" 3 \r\n01,02,03,04,05,06,07 \r\n 0 \r\n", "Input past end of file"),
                     (b"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "Rad 2"), (b"", "tom")]:
        answer = case.upload("bad.fil", bad)
        case.check(answer and not answer["taken"] and why in answer["text"],
                   f"a bad file is refused with a message: {answer}")
        case.check(case.download("LOTTONR.FIL") == FORTY_ROWS, "after it the row file is unchanged")
    case.check(case.download("LOTTONR.BAK") == first, "and so is the backup")
    case.type(DRAW)
    case.shows(DRAW, 1, "the check reads the uploaded file", FORTY_ROWS)


def tones(case):
    """A wrong key at the menu gives its two tones, 220 ms apart on the audio clock."""
    case.browser.open(case.server.address)
    case.type("x")
    case.browser.until("kavelorn.tones.length >= 2 && kavelorn.tones[1].start !== null", 10)
    logged = case.browser.evaluate("kavelorn.tones")
    case.check(len(logged) == 2 and [round(t["frequency"]) for t in logged] == [524, 640],
               f"two tones of 524 and 640 Hz: {logged}")
    if len(logged) == 2 and logged[0]["start"] is not None and logged[1]["start"] is not None:
        apart = logged[1]["start"] - logged[0]["start"]
        print(f"  the tones start {apart * 1000:.2f} ms apart on the audio clock")
        case.check(abs(apart - 0.220) < 0.002, f"the tones start 220 ms apart: {apart:.4f} s")


def paste(case):
    """Pasted text arrives whole, its line ends each one Enter: a row file made of it."""
    case.browser.open(case.server.address)
    case.type("1c")
    case.browser.evaluate(
        "(() => { const data = new DataTransfer();"
        " data.setData('text/plain', '2\\r\\n03 08 11 15 23 34 35\\r\\nj01 02 13 14 25 26 33\\nj1"
        "\\r3811152j');"
        " document.getElementById('skarm').dispatchEvent(new ClipboardEvent('paste',"
        " {clipboardData: data, bubbles: true, cancelable: true})); })()")
    case.settle()
    expected = open(os.path.join(CORPUS, "create-example", "expected.LOTTONR.FIL"), "rb").read()
    deadline = time.time() + 10
    while time.time() < deadline and case.download("LOTTONR.FIL") != expected:
        time.sleep(0.2)
    case.check(case.download("LOTTONR.FIL") == expected, "the pasted rows make the row file")


def keys(case):
    """While the screen has the focus, the browser's own uses of the program's keys are kept
    away; the paste keys are left to the browser, which answers them with the clipboard."""
    case.browser.open(case.server.address)
    case.browser.evaluate("window.seen = []; window.addEventListener('keydown',"
                          " (e) => seen.push([e.code, e.defaultPrevented]))")
    shift, alt = 8, 1
    for code, key, key_code, modifiers in [("F1", "F1", 112, 0), ("Tab", "Tab", 9, 0),
                                           ("Backspace", "Backspace", 8, 0),
                                           ("AltLeft", "Alt", 18, alt), ("F5", "F5", 116, 0),
                                           ("Insert", "Insert", 45, shift)]:
        case.browser.key(code, key, modifiers=modifiers, key_code=key_code)
    seen = case.browser.evaluate("seen")
    case.check(seen == [["F1", True], ["Tab", True], ["Backspace", True], ["AltLeft", True],
                        ["F5", True], ["Insert", False]], f"which keys the page keeps: {seen}")


CASES = {"pictures": pictures, "keys": keys, "storage": storage, "upload": upload, "tones": tones,
         "paste": paste, **browser_tabs.CASES, **browser_offline.CASES}


def run_cases(label, cases, make_case, arguments):
    """Each named case (all without names) in a browser of its own, from the command line's
    HEADLESS LIBRARY-DIR WEB-DIR [CASE...]; the exit status."""
    headless, library, web = (os.path.abspath(path) for path in arguments[:3])
    names = arguments[3:] or list(cases)
    server = Server(web)
    failed = []
    try:
        for name in names:
            print(f"{label}: {name}")
            case = make_case(headless, library, server)
            try:
                cases[name](case)
            except Exception as problem:  # a case that breaks is a failure, the rest still run
                case.check(False, f"{name} broke: {problem!r}")
            finally:
                case.close()
            if case.failures:
                failed.append(name)
    finally:
        server.close()
    print(f"{label}: {len(names) - len(failed)} of {len(names)} cases passed")
    return 1 if failed else 0


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    return run_cases("browser", CASES, Case, sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
