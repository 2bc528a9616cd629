#!/usr/bin/python3
"""How fast the web page takes a paste (a timing run, not a test): a paste of junk at the menu,
then the key 4, in Debian's headless Chromium; the time until the information screen shows,
beside the time for the key alone (junk size 0).

    bench/page-paste-speed.py HEADLESS LIBRARY-DIR WEB-DIR [JUNK-BYTES...]"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from browser_page import Server  # noqa: E402
from browser_test import Case, key_of  # noqa: E402
from vga_pictures import differing_cells  # noqa: E402


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    headless, library, web = (os.path.abspath(path) for path in sys.argv[1:4])
    sizes = [int(size) for size in sys.argv[4:]] or [0, 100, 100000, 1048575]
    server = Server(web)
    try:
        for size in sizes:
            case = Case(headless, library, server)
            try:
                case.browser.open(case.server.address)
                case.settle()
                expected = case.expected_picture("4")
                began = time.time()
                # Size 0: the key alone, for what the slide and the canvas's reading take.
                if size:
                    case.browser.evaluate(
                        "(() => { const data = new DataTransfer();"
                        f" data.setData('text/plain', 'x'.repeat({size}));"
                        " document.getElementById('skarm').dispatchEvent(new ClipboardEvent("
                        "'paste', {clipboardData: data, bubbles: true, cancelable: true})); })()")
                code, key, text, key_code = key_of("4")
                case.browser.key(code, key, text, key_code=key_code)
                while len(differing_cells(case.browser.canvas_rgb(), expected)) > 1:
                    if time.time() - began > 120:
                        print(f"paste of {size} x, then 4: not answered in 120 s")
                        break
                    time.sleep(0.02)
                else:
                    print(f"paste of {size} x at the menu, then 4: answered after"
                          f" {time.time() - began:.2f} s")
            finally:
                case.close()
    finally:
        server.close()


if __name__ == "__main__":
    main()
