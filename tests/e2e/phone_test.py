#!/usr/bin/python3
"""The web page on a phone and for screen readers, in Debian's headless Chromium:

    phone_test.py HEADLESS LIBRARY-DIR WEB-DIR [CASE...]

as browser_test.py: a phone's viewport with touch, its keyboard's text (Input.insertText, IME
compositions), the key rows under the screen, the screen's size on the page, and the text the
accessibility tree and a selection give. Without CASE, every case runs."""
import os
import subprocess
import sys
import tempfile
import time

from browser_test import DRAW, FORTY_ROWS, Case, run_cases

PHONE = (390, 844)

# A row file of one row, so that a draw can be typed.
ONE_ROW = b" 1 \r\n01,02,03,04,05,06,07 \r\n 1 \r\n3811152\r\n"
# The creation dialogue: the first row typed wrong and emptied (Alt+C), then typed with a
# wrong last digit mended after a step left.
DIALOGUE = ("1c2<Enter>03 08 99<A-c>03 08 11 15 23 34 36<Left>5<Enter>j01 02 13 14 25 26 33<Enter>"
            "j1<Enter>3811152j")
# The key rows' buttons, by the names they are labelled with, for the key script's names.
ROW_BUTTONS = {"<Esc>": "Escape", "<Tab>": "Tabb", "<Left>": "Vänsterpil", "<Up>": "Uppåtpil",
               "<Down>": "Nedåtpil", "<Right>": "Högerpil", "<Home>": "Home", "<End>": "End",
               "<Ins>": "Insert", "<Del>": "Delete"}


class PhoneCase(Case):
    def phone(self, width=PHONE[0], height=PHONE[1]):
        self.browser.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                          deviceScaleFactor=3, mobile=True)
        self.browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def tap(self, selector):
        """A finger's tap on the middle of the element."""
        box = self.browser.evaluate(
            f"(() => {{ const r = document.querySelector({selector!r}).getBoundingClientRect();"
            " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
        point = [{"x": box[0], "y": box[1]}]
        self.browser.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.browser.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def tap_key(self, name):
        """A key of the key rows, which leaves the focus, and the phone's keyboard, as it was."""
        self.settle()
        self.tap(f'#tangentrader button[aria-label="{name}"]')
        self.check(self.focused() == "skriv", f"{name} leaves the focus: {self.focused()!r}")

    def insert(self, text):
        """Text as a phone's keyboard gives it: no key event, only the text."""
        self.settle()
        self.browser.call("Input.insertText", text=text)

    def enter(self):
        """Enter, which a phone's keyboard gives as a key (all its other keys are Unidentified)."""
        self.settle()
        self.browser.key("Enter", "Enter", "\r", key_code=13)

    def play(self, script):
        """A key script as a phone gives it: characters as inserted text, each once the program
        waits for it (as a person types), Enter as a key, Alt+letter as the key rows' Alt and
        a letter, other keys from the key rows."""
        at = 0
        while at < len(script):
            name = next((n for n in [*ROW_BUTTONS, "<Enter>", "<A-c>", "<F1>"]
                         if script.startswith(n, at)), None)
            if name is None:
                self.insert(script[at])
            elif name == "<Enter>":
                self.enter()
            elif name == "<A-c>":
                self.tap_key("Alt, hålls för nästa tangent")
                self.insert("c")
            elif name == "<F1>":
                self.tap_key("Funktionstangenterna F1 till F10")
                self.tap_key("F1")
            else:
                self.tap_key(ROW_BUTTONS[name])
            at += len(name or script[at])
        self.settle()

    def focused(self):
        return self.browser.evaluate("document.activeElement && document.activeElement.id")

    def headless_row_file(self, script):
        with tempfile.TemporaryDirectory() as folder:
            subprocess.run([self.headless, "--library-dir", self.library], input=script.encode(),
                           cwd=folder, check=True, stdout=subprocess.DEVNULL)
            with open(os.path.join(folder, "LOTTONR.FIL"), "rb") as made:
                return made.read()

    def headless_rows(self, script, row_file):
        """The screen's rows at the end of the script, as headless prints them."""
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "LOTTONR.FIL"), "wb") as out:
                out.write(row_file)
            shown = subprocess.run([self.headless, "--library-dir", self.library],
                                   input=script.encode(), cwd=folder, check=True,
                                   stdout=subprocess.PIPE).stdout.decode()
        return shown.split("\n")[-26:-1]

    def tree_text(self):
        """The names of the accessibility tree's text nodes."""
        nodes = self.browser.call("Accessibility.getFullAXTree")["nodes"]
        texts = [n for n in nodes if n.get("role", {}).get("value") == "StaticText"]
        return [n["name"]["value"] for n in texts if n.get("name", {}).get("value")]


def typing(case):
    """A tap focuses the text field; text a phone's keyboard inserts reaches the program, and a
    composition sends only what it commits."""
    case.phone()
    case.browser.open(case.server.address)
    case.browser.evaluate("document.activeElement.blur()")
    case.tap("#skarm")
    case.check(case.focused() == "skriv", f"a tap focuses the text field: {case.focused()}")
    case.insert("4")
    case.shows("4", 0, "inserted text shows the information screen")
    case.browser.open(case.server.address)
    case.settle()
    # "1" composed, then replaced by "4" before it is committed.
    case.browser.call("Input.imeSetComposition", text="1", selectionStart=1, selectionEnd=1)
    case.browser.call("Input.imeSetComposition", text="4", selectionStart=1, selectionEnd=1)
    case.browser.call("Input.insertText", text="4")
    case.settle()
    case.shows("4", 0, "a composition replaced before its commit gives what was committed")
    value = case.browser.evaluate("document.getElementById('skriv').value")
    case.check(value == "", f"the field is empty after the commit: {value!r}")


def dialogue(case):
    """A whole creation dialogue typed on a phone leaves the row file the same keys leave in
    headless mode."""
    expected = case.headless_row_file(DIALOGUE)
    case.phone()
    case.browser.open(case.server.address)
    case.play(DIALOGUE)
    case.check(case.browser.until("kavelorn.saves > 0 && !kavelorn.saving", 10),
               "the page saves the row file")
    case.check(case.download("LOTTONR.FIL") == expected,
               "the row file is the one headless makes of the same keys")


def row_keys(case):
    """The key rows' F1, Esc and arrows end and edit the fields of a draw as their PC keys."""
    case.phone()
    case.browser.open(case.server.address)
    answer = case.upload("one.fil", ONE_ROW)
    case.check(answer and answer["taken"], f"the row file is taken: {answer}")
    script = "21<F1>2<Esc>3<Down>4<Left>5"
    case.play(script)
    case.shows(script, 1, "the draw's fields after F1, Esc, Down and Left", ONE_ROW)


def sizes(case):
    """The screen's size on the page: a phone's full width upright, the height over the key
    rows on its side and with its keyboard open, and twice the VGA picture on a desktop."""
    def measure():
        time.sleep(0.2)
        return case.browser.evaluate(
            "(() => { const c = document.getElementById('skarm').getBoundingClientRect();"
            " const f = document.getElementById('ram').getBoundingClientRect();"
            " const k = document.getElementById('tangentrader').getBoundingClientRect();"
            " return {width: c.width, height: c.height, frame: f.width, keys: k.bottom}; })()")
    case.phone()
    case.browser.open(case.server.address)
    upright = measure()
    case.check(abs(upright["frame"] - 390) < 0.5 and abs(upright["width"] - 390 * 720 / 736) < 0.5,
               f"upright, the screen and its border fill the width: {upright}")
    case.phone(844, 390)
    side = measure()
    case.check(abs(side["height"] - 400 * 2 / 3) < 0.5 and side["keys"] <= 390.5,
               f"on its side, two device pixels a VGA pixel, the key rows within: {side}")
    # The phone's keyboard open leaves a strip above it: the screen shrinks smoothly into it.
    case.phone(390, 300)
    above = measure()
    case.check(above["width"] < upright["width"] - 1 and above["keys"] <= 300.5,
               f"with the keyboard open, the screen and the key rows within: {above}")
    case.browser.call("Emulation.setTouchEmulationEnabled", enabled=False)
    case.browser.call("Emulation.setDeviceMetricsOverride", width=1600, height=1100,
                      deviceScaleFactor=1, mobile=False)
    desktop = measure()
    case.check(abs(desktop["width"] - 1440) < 0.5 and abs(desktop["height"] - 800) < 0.5,
               f"on a desktop, twice the VGA picture: {desktop}")


def reader(case):
    """The accessibility tree holds the screen's rows; the live region says the information
    screen and never a frame of its slide; a result page's row can be selected and copied."""
    case.browser.open(case.server.address)
    tree = case.tree_text()
    case.check(any("Välj med tangent 1-5" in t for t in tree) and
               any("Skapa radfilen LOTTONR.FIL" in t for t in tree),
               f"the tree holds the menu's rows: {tree[:8]}")
    case.browser.evaluate(
        "window.said = []; new MutationObserver(() => said.push("
        "document.getElementById('upplasning').textContent)).observe("
        "document.getElementById('upplasning'), {childList: true, characterData: true,"
        " subtree: true})")
    case.type("4")
    case.browser.until("said.length > 0 && said[said.length - 1] !== ''", 5)
    said = case.browser.evaluate("said")
    final = said[-1] if said else ""
    case.check("INFORMATION" in final, f"the live region says the heading: {final!r}")
    others = [s for s in said[:-1] if s != ""]
    case.check(not others, f"nothing but the whole screen was said: {others}")
    region = case.browser.call("Accessibility.getFullAXTree")["nodes"]
    live = [n for n in region if any(p["name"] == "live" for p in n.get("properties", []))]
    case.check(live, "the region is live in the tree")
    case.type("x")
    answer = case.upload("LOTTONR.FIL", FORTY_ROWS)
    case.check(answer and answer["taken"], f"the forty rows are taken: {answer}")
    case.type(DRAW)
    expected = case.headless_rows(DRAW, FORTY_ROWS)[4]
    case.browser.call("Browser.grantPermissions",
                      permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
    copied = case.browser.evaluate(
        "(async () => { const row = document.getElementById('skarmtext').children[4];"
        " const range = document.createRange(); range.selectNodeContents(row);"
        " getSelection().removeAllRanges(); getSelection().addRange(range);"
        " document.execCommand('copy'); return await navigator.clipboard.readText(); })()")
    drawn = "".join(" " if "\u2500" <= c <= "\u259f" else c for c in expected)
    case.check(copied == drawn, f"row 5 copied is its text: {copied!r} against {drawn!r}")


CASES = {"typing": typing, "dialogue": dialogue, "row_keys": row_keys, "sizes": sizes,
         "reader": reader}


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    return run_cases("phone", CASES, PhoneCase, sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
