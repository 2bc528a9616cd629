"""Two tabs of the page in one browser, sharing its storage: one tab at a time owns the row
file, and a save never writes over what another tab saved. Cases of browser_test.py."""
import time

# Two row files made by the creation dialogue, and a dialogue left halfway.
FIRST_ROWS = "1c2<Enter>03 08 11 15 23 34 35<Enter>j01 02 13 14 25 26 33<Enter>j1<Enter>3811152j"
SECOND_ROWS = "1c1<Enter>01 02 03 04 05 06 07<Enter>j1<Enter>7654321j"
HALF_A_DIALOGUE = "1c2<Enter>04 09 12 16 24 35 36<Enter>j"

NOTICE_SHOWN = "!document.getElementById('annan-flik').hidden"
SAID = "document.getElementById('besked').textContent"
# The lock's name, as the page asks for it.
LOCK = "kavelorn-radfil"


def stored(tab, name):
    """The bytes the browser's storage holds for a file of the drives folder, or None."""
    values = tab.evaluate(
        "new Promise((done, failed) => { const open = indexedDB.open('/kavelorn');"
        " open.onerror = () => failed(open.error); open.onsuccess = () => {"
        " const base = open.result;"
        " if (!base.objectStoreNames.contains('FILE_DATA')) { base.close(); done(null); return; }"
        " const got = base.transaction('FILE_DATA').objectStore('FILE_DATA')"
        f".get('/kavelorn/{name}');"
        " got.onsuccess = () => { base.close();"
        " done(got.result ? Array.from(got.result.contents) : null); }; }; })")
    return None if values is None else bytes(values)


def saved(tab):
    return tab.until("kavelorn.saves > 0 && !kavelorn.saving", 10)


def start_second(case, tab):
    tab.call("Page.navigate", url=case.server.address)
    return tab.until(f"window.kavelorn && {NOTICE_SHOWN}", 30)


def handed_over(tab):
    tab.evaluate("document.getElementById('anvand-har').click()")
    return tab.until("kavelorn.waitingForKey", 30)


def two_tabs(case):
    """The second tab waits with a notice and runs nothing; asked to, the first hands over at a
    wait for a key, dropping a half-made row file, and no longer saves. The second then has the
    first's rows, and its own dialogue keeps the first's file as the backup."""
    first_rows, second_rows = case.expected_file(FIRST_ROWS), case.expected_file(SECOND_ROWS)
    first = case.browser
    first.open(case.server.address)
    second = first.tab()
    case.check(start_second(case, second), "the second tab shows that KAVELORN is open elsewhere")
    case.type(FIRST_ROWS, first)
    case.check(saved(first), "the first tab saves its rows")
    case.type(HALF_A_DIALOGUE, first)
    case.check(second.evaluate("kavelorn.frames") == 0, "the second tab has not run the program")
    before = {name: stored(first, name) for name in ("LOTTONR.FIL", "LOTTONR.BAK")}
    print(f"  stored before the handover: {before}")
    case.check(handed_over(second), "the second tab starts once asked to")
    case.check(first.evaluate("kavelorn.lock") == "handed over", "the first tab handed over")
    case.check(second.until("kavelorn.handedOver") == {"dropped": True},
               "the second tab hears that a dialogue was dropped")
    case.check("avbröts" in second.evaluate(SAID), "and says so")
    case.check(second.evaluate("Array.from(FS.readFile('/kavelorn/LOTTONR.FIL'))")
               == list(first_rows), "the second tab has the first one's rows")
    saves = first.evaluate("kavelorn.saves")
    case.type(SECOND_ROWS, second)
    case.check(saved(second), "the second tab saves its rows")
    after = {name: stored(second, name) for name in ("LOTTONR.FIL", "LOTTONR.BAK")}
    print(f"  stored after the second tab's dialogue: {after}")
    case.check(after == {"LOTTONR.FIL": second_rows, "LOTTONR.BAK": first_rows},
               "the row file is the second tab's, the backup the first's")
    case.type("4", first)
    case.check(first.evaluate("kavelorn.saves") == saves, "the first tab saves no more")
    case.check(first.violations + second.violations == [], "no CSP violation")


def forced(case):
    """A holder that gives no answer loses the lock after 5 s; a holder whose lock is taken by
    force stops saving; a closed holder lets the lock go."""
    first_rows = case.expected_file(FIRST_ROWS)
    silent = case.browser
    silent.call("Page.navigate", url=case.server.address + "FONT-LICENSE.txt")
    silent.until("document.readyState === 'complete'")
    silent.evaluate(f"navigator.locks.request('{LOCK}', () => new Promise(() => {{}})); true")
    page = silent.tab()
    case.check(start_second(case, page), "a holder that runs no page keeps the page waiting")
    asked = time.time()
    case.check(handed_over(page), "the page takes the lock from a holder that does not answer")
    waited = time.time() - asked
    print(f"  the page started {waited:.1f} s after asking")
    case.check(4.5 < waited < 15, f"after the 5 s the holder has to answer: {waited:.1f} s")
    case.type(FIRST_ROWS, page)
    case.check(saved(page), "the page that took the lock saves")
    case.type(HALF_A_DIALOGUE, page)
    third = silent.tab()
    third.call("Page.navigate", url=case.server.address + "FONT-LICENSE.txt")
    third.until("document.readyState === 'complete'")
    third.evaluate(f"navigator.locks.request('{LOCK}', {{ steal: true }},"
                   " () => new Promise(() => {})); true")
    case.check(page.until("kavelorn.lock === 'lost'"), "the holder knows its lock was taken")
    case.type("04 09 12 16 24 35 36<Enter>j1<Enter>1234567j", page)
    case.check(stored(third, "LOTTONR.FIL") == first_rows and stored(third, "LOTTONR.BAK") is None,
               "the holder saved nothing after losing its lock")
    case.check("tagit över" in page.evaluate(SAID), f"and says so: {page.evaluate(SAID)}")
    case.browser.close_tab(third)
    fresh = case.browser.tab()
    fresh.open(case.server.address)
    case.check(fresh.evaluate("kavelorn.lock") == "owner", "a closed tab has let the lock go")
    case.check(page.violations + fresh.violations == [], "no CSP violation")


def without_locks(case):
    """Where the browser has no Web Locks both tabs run, warned; a save over a row file that
    another tab saved since this one loaded is refused, and the tab stops."""
    first_rows = case.expected_file(FIRST_ROWS)
    tabs = [case.browser, case.browser.tab()]
    for tab in tabs:
        tab.call("Page.addScriptToEvaluateOnNewDocument", source="delete Navigator.prototype.locks")
        tab.open(case.server.address)
        case.check("bara en flik" in tab.evaluate(SAID), "each tab warns of two tabs")
    first, second = tabs
    case.type(FIRST_ROWS, first)
    case.check(saved(first), "the first tab saves")
    case.type(SECOND_ROWS, second)
    case.check(second.until("kavelorn.refused"), "the second tab refuses to save over it")
    case.check(second.until("kavelorn.ended"), "and stops")
    case.check("ändrats i en annan flik" in second.evaluate(SAID),
               f"saying why: {second.evaluate(SAID)}")
    case.check(stored(first, "LOTTONR.FIL") == first_rows and stored(first, "LOTTONR.BAK") is None,
               "the stored files are the first tab's")
    case.check(first.violations + second.violations == [], "no CSP violation")


CASES = {"two tabs": two_tabs, "forced": forced, "without locks": without_locks}
