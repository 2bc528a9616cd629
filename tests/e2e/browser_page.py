"""The web page in Debian's headless Chromium, driven over the DevTools protocol, served from a
folder by a server of its own on 127.0.0.1. Used by browser_test.py."""
import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket


class Server:
    """The folder over HTTP on 127.0.0.1, on a port of its own."""

    def __init__(self, folder):
        self.folder = folder
        handler = functools.partial(_QuietHandler, directory=folder)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.address = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *arguments):
        pass


class Tab:
    """One page of the browser over the DevTools protocol."""

    def __init__(self, socket_address, target=None):
        self.target = target  # the page's id in the browser, for closing it
        self.socket = websocket.create_connection(socket_address, suppress_origin=True)
        self.next_id = 0
        self.console = []  # what the page wrote to its console, and its uncaught errors
        self.violations = []  # the Content-Security-Policy violations it reported
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Log.enable")

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            answer = json.loads(self.socket.recv())
            if answer.get("method") == "Runtime.consoleAPICalled":
                self.console.append(" ".join(str(a.get("value", a.get("description", "")))
                                             for a in answer["params"]["args"]))
            elif answer.get("method") == "Runtime.exceptionThrown":
                self.console.append(str(answer["params"]["exceptionDetails"]))
            elif answer.get("method") == "Log.entryAdded":
                entry = answer["params"]["entry"]
                if "Content Security Policy" in entry.get("text", ""):
                    self.violations.append(entry["text"])
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def until(self, expression, seconds=20):
        """Waits until the expression is true; its last value."""
        deadline = time.time() + seconds
        while True:
            value = self.evaluate(expression)
            if value or time.time() > deadline:
                return value
            time.sleep(0.05)

    def open(self, address):
        self.call("Page.navigate", url=address)
        if not self.until("window.kavelorn && kavelorn.waitingForKey", 30):
            raise RuntimeError(f"the program did not start at {address}")

    def key(self, code, key, text="", modifiers=0, key_code=0):
        """One key press as the keyboard gives it: down (with its text), then up."""
        down = {"type": "keyDown" if text else "rawKeyDown", "code": code, "key": key,
                "modifiers": modifiers, "windowsVirtualKeyCode": key_code}
        if text:
            down["text"] = text
        self.call("Input.dispatchKeyEvent", **down)
        self.call("Input.dispatchKeyEvent", type="keyUp", code=code, key=key,
                  modifiers=modifiers, windowsVirtualKeyCode=key_code)

    def canvas_rgb(self):
        """The canvas's 720x400 pixels, as rows of (r, g, b)."""
        encoded = self.evaluate(
            "(() => { const c = document.getElementById('skarm');"
            " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            " let s = ''; for (let i = 0; i < d.length; i += 8192)"
            " s += String.fromCharCode.apply(null, d.subarray(i, i + 8192));"
            " return btoa(s); })()")
        data = base64.b64decode(encoded)
        return [[tuple(data[(y * 720 + x) * 4:(y * 720 + x) * 4 + 3]) for x in range(720)]
                for y in range(400)]

    def close(self):
        self.socket.close()


class Browser(Tab):
    """Chromium with a profile of its own; its first page is this tab, and tab() opens more
    pages that share its storage."""

    def __init__(self, chromium=None):
        self.profile = tempfile.mkdtemp(prefix="kavelorn-chromium-")
        self.downloads = os.path.join(self.profile, "downloads")
        os.mkdir(self.downloads)
        command = [chromium or shutil.which("chromium") or "chromium", "--headless",
                   "--disable-gpu", "--disable-quic", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update",
                   "--disable-sync", "--autoplay-policy=no-user-gesture-required",
                   # Tabs behind the front one run at full speed, as each window's would.
                   "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
                   "--disable-backgrounding-occluded-windows",
                   f"--user-data-dir={self.profile}", "--remote-debugging-port=0",
                   "about:blank"]
        # Chromium refuses to start as root with its sandbox; players are not root.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            command.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.port = self._port()
        targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list"))
        page = next(t for t in targets if t["type"] == "page")
        super().__init__(page["webSocketDebuggerUrl"])
        self.tabs = []
        self.call("Browser.setDownloadBehavior", behavior="allow",
                  downloadPath=self.downloads)

    def _port(self):
        active = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while time.time() < deadline:
            if os.path.exists(active):
                with open(active) as lines:
                    first = lines.readline().strip()
                if first:
                    return int(first)
            time.sleep(0.05)
        raise RuntimeError("Chromium did not start")

    def tab(self):
        """Another page of this browser, blank."""
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/json/new?about:blank",
                                         method="PUT")
        target = json.load(urllib.request.urlopen(request))
        tab = Tab(target["webSocketDebuggerUrl"], target["id"])
        self.tabs.append(tab)
        return tab

    def close_tab(self, tab):
        """Closes the page as a player closes a tab."""
        tab.close()
        self.tabs.remove(tab)
        urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/close/{tab.target}").read()

    def close(self):
        try:
            for tab in self.tabs:
                tab.close()
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
            shutil.rmtree(self.profile, ignore_errors=True)
