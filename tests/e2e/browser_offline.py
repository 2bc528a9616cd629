"""The page as an installed application: it starts without a network after one load, takes a
new version when asked, and its manifest makes it installable. Cases of browser_test.py; each
serves a copy of the page's folder from a server of its own, which it may change or stop."""
import os
import shutil
import struct
import subprocess
import tempfile

from browser_page import Server

HERE = os.path.dirname(os.path.abspath(__file__))
# The build's own step that writes the service worker for the files of a page folder.
PAGE_VERSION = os.path.join(HERE, "..", "..", "src", "platform", "browser", "PageVersion.cmake")
WORKER_TEMPLATE = os.path.join(HERE, "..", "..", "src", "platform", "browser", "page",
                               "kavelorn-worker.js.in")
CONTROLLED = "navigator.serviceWorker.controller !== null"
LICENSE = "fetch('FONT-LICENSE.txt').then((answer) => answer.text())"
MARK = "\n(a new version)\n"
ROWS = b" 1 \r\n01,02,03,04,05,06,07 \r\n 1 \r\n3811152\r\n"


class CopiedPage:
    """The page's files in a folder of their own, served on 127.0.0.1."""

    def __init__(self, folder):
        self.folder = os.path.join(tempfile.mkdtemp(prefix="kavelorn-page-"), "page")
        shutil.copytree(folder, self.folder)
        self.server = Server(self.folder)
        self.address = self.server.address

    def version(self):
        with open(os.path.join(self.folder, "kavelorn-worker.js")) as worker:
            return next(line.split("'")[1] for line in worker if line.startswith("const VERSION"))

    def rebuild(self, name, more):
        """A file changed, and the page's worker written again as the build writes it."""
        with open(os.path.join(self.folder, name), "ab") as changed:
            changed.write(more)
        subprocess.run(["cmake", f"-DFOLDER={self.folder}", f"-DTEMPLATE={WORKER_TEMPLATE}",
                        "-P", PAGE_VERSION], check=True)

    def close(self):
        self.server.close()
        shutil.rmtree(os.path.dirname(self.folder), ignore_errors=True)


def opened(case, page):
    """The page loaded once, and its worker holding this version's files."""
    case.browser.open(page.address)
    case.check(case.browser.until(CONTROLLED, 30), "the service worker serves the page")


def offline(case):
    """After one load the page reloads to the menu, pixel for pixel, with the network emulated
    off and with the server stopped; download and upload work offline."""
    page = CopiedPage(case.server.folder)
    tab = case.browser
    try:
        opened(case, page)
        tab.call("Network.enable")
        tab.call("Network.emulateNetworkConditions", offline=True, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)
        tab.open(page.address)
        case.shows("", 0, "the menu with the network off")
        answer = case.upload("rows.fil", ROWS)
        case.check(answer and answer["taken"], f"an upload offline is taken: {answer}")
        case.check(case.download("LOTTONR.FIL") == ROWS, "a download offline gives it back")
        tab.call("Network.emulateNetworkConditions", offline=False, latency=0,
                 downloadThroughput=-1, uploadThroughput=-1)
        page.server.close()
        tab.open(page.address)
        case.shows("", 0, "the menu with the server stopped")
        case.check(tab.violations == [], f"no CSP violation: {tab.violations}")
    finally:
        page.close()


def new_version(case):
    """A rebuild with a changed file is noticed, offered, and taken when asked; afterwards the
    page is the new version's and one cache is left."""
    page = CopiedPage(case.server.folder)
    tab = case.browser
    try:
        opened(case, page)
        old = page.version()
        page.rebuild("FONT-LICENSE.txt", MARK.encode())
        new = page.version()
        case.check(new != old, "a changed file makes a new version")
        tab.evaluate("navigator.serviceWorker.getRegistration().then((r) => r.update()), true")
        case.check(tab.until("!document.getElementById('ny-version').hidden", 30),
                   "the page offers the new version")
        both = sorted([f"kavelorn-{old}", f"kavelorn-{new}"])
        case.check(sorted(tab.evaluate("caches.keys()")) == both,
                   "the new version waits in a cache of its own")
        case.check(not tab.evaluate(LICENSE).endswith(MARK),
                   "until it is taken the files are the old ones")
        tab.evaluate("window.before = true; document.getElementById('ta-ny-version').click()")
        case.check(tab.until("!window.before && window.kavelorn && kavelorn.waitingForKey", 30),
                   "taken, the page starts again")
        case.check(tab.until(CONTROLLED), "served by the new worker")
        case.check(tab.evaluate("caches.keys()") == [f"kavelorn-{new}"],
                   f"one cache is left, the new one's: {tab.evaluate('caches.keys()')}")
        case.check(tab.evaluate(LICENSE).endswith(MARK), "the files are the new version's")
        case.check(tab.violations == [], f"no CSP violation: {tab.violations}")
    finally:
        page.close()


def png_size(path):
    with open(path, "rb") as picture:
        header = picture.read(24)
    return struct.unpack(">II", header[16:24]) if header[:8] == b"\x89PNG\r\n\x1a\n" else None


def installable(case):
    """The manifest parses, Chromium finds nothing that keeps the page from being installed,
    its icons are PNG pictures of their sizes, and the status line tells of the storage."""
    page = CopiedPage(case.server.folder)
    tab = case.browser
    try:
        opened(case, page)
        manifest = tab.call("Page.getAppManifest")
        case.check(manifest.get("errors") == [], f"the manifest parses: {manifest.get('errors')}")
        errors = tab.call("Page.getInstallabilityErrors")["installabilityErrors"]
        case.check(errors == [], f"no installability errors: {errors}")
        for size in (192, 512):
            got = png_size(os.path.join(page.folder, f"kavelorn-{size}.png"))
            case.check(got == (size, size), f"the {size} px icon is {got}")
        said = tab.until("document.getElementById('lagring').textContent")
        case.check("lagring" in said or "behåller" in said,
                   f"the storage's promise is shown: {said}")
        case.check(tab.violations == [], f"no CSP violation: {tab.violations}")
    finally:
        page.close()


CASES = {"offline": offline, "new version": new_version, "installable": installable}
