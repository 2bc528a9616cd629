'use strict';
// The page around the program: the canvas as large as the room allows, the keys and
// pasted text queued for the program's next wait, the tones on the audio clock, and the drives
// folder in the browser's storage (IndexedDB), loaded before the program starts and saved after
// every change. While the program is suspended nothing here calls into it: events are queued,
// and the waiting program is woken.
(function () {
  const WIDTH = 720;
  const HEIGHT = 400;
  const DRIVES = '/kavelorn';
  const UPLOAD = '/upload/LOTTONR.FIL';
  const LARGEST_UPLOAD = 4 << 20;  // far beyond the largest row file the program writes
  const SEPARATOR = '\x1f';
  const LEAD = 0.05;  // seconds between the program's clock and the audio clock
  const EDGE = 0.002;  // the soft edge of a tone, in seconds
  const VOLUME = 0.08;
  const TONES_KEPT = 1000;

  const canvas = document.getElementById('skarm');
  const frame = document.getElementById('ram');
  const message = document.getElementById('besked');
  const soundButton = document.getElementById('ljud');
  const field = document.getElementById('skriv');
  const keyRows = document.getElementById('tangentrader');
  const help = document.getElementById('hjalp');
  const helpButton = document.getElementById('visa-hjalp');
  const screenText = KavelornScreenText.attachScreenText({
    layer: document.getElementById('skarmtext'), region: document.getElementById('upplasning') });
  const drawing = canvas.getContext('2d', { alpha: false });
  const picture = drawing.createImageData(WIDTH, HEIGHT);

  // What the page shows of itself, for the player and for tests.
  const state = { waiting: false, waitingForKey: false, waits: 0, frames: 0, saves: 0, saving: false, tones: [],
    ended: null, upload: null };
  window.kavelorn = state;

  const events = [];
  let wake = null;
  let wakeTimer = null;

  function say(text) {
    message.textContent = text;
  }

  function queue(event) {
    events.push(event);
    if (wake) wake();
  }

  // The picture as large as the visual viewport leaves it room (screen-fit.js), again whenever
  // that changes: the window resized, a phone turned or its keyboard opened. A pinch's zoom is
  // the player's own and is left to stand.
  function fit() {
    const viewport = window.visualViewport ||
      { width: window.innerWidth, height: window.innerHeight, scale: 1 };
    // The key rows take what lies between the screen's bottom and theirs, gaps and all.
    const rows = keyRows.offsetHeight > 0
      ? keyRows.getBoundingClientRect().bottom - frame.getBoundingClientRect().bottom : 0;
    const fits = KavelornScreenFit.fitScreen({ width: viewport.width * viewport.scale,
      height: viewport.height * viewport.scale, ratio: window.devicePixelRatio || 1,
      keyRows: rows });
    document.body.classList.toggle('liten', fits.small);
    canvas.style.width = `${fits.width}px`;
    canvas.style.height = `${fits.height}px`;
    frame.style.padding = `${fits.border}px`;
    screenText.place(fits.border, fits.border, fits.width, fits.height);
  }
  window.addEventListener('resize', fit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
  const touch = window.matchMedia('(pointer: coarse)');
  touch.addEventListener('change', fit);  // the key rows come or go
  fit();
  helpButton.addEventListener('click', () => {
    const shown = help.classList.toggle('visas');
    helpButton.setAttribute('aria-expanded', String(shown));
  });

  // --- keys and pasted text, from the text field and the key rows (phone-keyboard.js)
  KavelornPhoneKeyboard.attachTyping({ frame, field, keyRows, send(fields) {
    startSound();
    screenText.keyGiven();
    queue(fields.join(SEPARATOR));
  } });
  // After a button, the keys go to the screen again; on a touch screen that would bring up the
  // keyboard unasked, so there the next tap on the screen does it.
  function backToScreen() {
    if (!touch.matches) field.focus({ preventScroll: true });
  }

  // --- sound: each tone at its moment on the program's clock, mapped onto the audio clock
  let audio = null;
  let volume = null;
  let offset = null;
  let sounding = null;
  let muted = false;
  function startSound() {
    if (!audio) {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      audio = new Context();
      volume = audio.createGain();
      volume.gain.value = muted ? 0 : VOLUME;
      volume.connect(audio.destination);
    }
    if (audio.state === 'suspended') audio.resume();
  }
  function tone(at, frequency, milliseconds) {
    const logged = { at, frequency, milliseconds, start: null };
    state.tones.push(logged);
    if (state.tones.length > TONES_KEPT) state.tones.shift();
    if (!audio || audio.state !== 'running') return;
    const seconds = at / 1000;
    // Anchored at the first tone, and again whenever the audio clock has run ahead.
    if (offset === null || seconds + offset < audio.currentTime) {
      offset = audio.currentTime + LEAD - seconds;
    }
    const start = seconds + offset;
    const end = start + milliseconds / 1000;
    // A new tone replaces the one sounding, as on the PC's loudspeaker.
    if (sounding && sounding.end > start) {
      sounding.envelope.gain.cancelScheduledValues(start);
      sounding.envelope.gain.setValueAtTime(1, start);
      sounding.envelope.gain.linearRampToValueAtTime(0, start + EDGE);
      sounding.oscillator.stop(start + EDGE);
    }
    const oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = frequency;
    const envelope = audio.createGain();
    envelope.gain.setValueAtTime(0, start);
    envelope.gain.linearRampToValueAtTime(1, start + EDGE);
    envelope.gain.setValueAtTime(1, Math.max(start + EDGE, end - EDGE));
    envelope.gain.linearRampToValueAtTime(0, end);
    oscillator.connect(envelope).connect(volume);
    oscillator.start(start);
    oscillator.stop(end);
    sounding = { oscillator, envelope, end };
    logged.start = start;
  }
  soundButton.addEventListener('click', () => {
    muted = !muted;
    if (volume) volume.gain.value = muted ? 0 : VOLUME;
    soundButton.setAttribute('aria-pressed', String(muted));
    soundButton.textContent = muted ? 'Sätt på ljudet' : 'Stäng av ljudet';
    backToScreen();
  });

  // --- the drives folder in the browser's storage (row-store.js), owned by one tab at a time
  // (tab-lock.js)
  const storage = window.KavelornRowStore({ folder: DRIVES, rowFile: 'LOTTONR.FIL', state, say,
    refused: () => {
      say('Radfilen har ändrats i en annan flik sedan den här fliken läste den. Den här fliken ' +
        'sparar inte över den och har stannat; ladda om sidan.');
      state.refused = true;
      halt();
    },
    idle: () => haltWhenIdle() });
  const tabs = window.KavelornTabLock({ notice: document.getElementById('annan-flik'),
    useHere: document.getElementById('anvand-har'), say, state, stopProgram,
    lost: () => {
      storage.stop();
      say('En annan flik har tagit över KAVELORN. Den här fliken sparar inte längre; ladda om ' +
        'sidan för att använda det här igen.');
      halt();
    } });

  storage.persist(document.getElementById('lagring'));
  // --- use without a network, and new versions (offline.js)
  window.KavelornOffline({ offer: document.getElementById('ny-version'),
    take: document.getElementById('ta-ny-version'), say, stopProgram }).start();

  // The program stopped at its next wait for a key once no save is running, and its files
  // saved, for another tab or a new version; whether a row file being written was dropped.
  let stopping = null;
  let stopped = null;
  let dropped = false;
  let halted = false;
  // Stops the program at its next wait, as closing a window does.
  function halt() {
    if (halted) return;
    halted = true;
    queue('halt');
  }
  function stopProgram() {
    if (!stopping) {
      stopping = new Promise((resolve) => { stopped = resolve; });
      haltWhenIdle();
    }
    return stopping;
  }
  function haltWhenIdle() {
    if (!stopped || storage.busy()) return;
    if (running && state.waitingForKey) {
      // A row file being written has a hidden name until it is put in place.
      dropped = FS.readdir(DRIVES)
        .some((name) => name.startsWith('.') && name !== '.' && name !== '..');
      halt();
    } else if (!running) {
      // One that has not started yet stops at its first wait.
      halt();
      storage.stop();
      stopped({ dropped });
      stopped = null;
    }
  }

  // --- download and upload of the row file
  let running = false;
  function download(name) {
    let bytes;
    try {
      bytes = FS.readFile(`${DRIVES}/${name}`);
    } catch (error) {
      say(`Det finns ingen ${name} ännu.`);
      return;
    }
    const address = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = address;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(address), 60000);
  }
  document.getElementById('ladda-ner').addEventListener('click', () => download('LOTTONR.FIL'));
  document.getElementById('ladda-ner-bak').addEventListener('click', () => download('LOTTONR.BAK'));
  const upload = document.getElementById('ladda-upp');
  upload.addEventListener('change', async () => {
    const file = upload.files[0];
    upload.value = '';
    if (!file) return;
    if (!running) {
      say('Programmet körs inte; ladda om sidan.');
      return;
    }
    if (file.size > LARGEST_UPLOAD) {
      say('Filen är för stor för att vara en radfil. Radfilen är oförändrad.');
      return;
    }
    FS.writeFile(UPLOAD, new Uint8Array(await file.arrayBuffer()));
    say('Radfilen läses …');
    queue('upload');
    backToScreen();
  });

  // --- the program's calls (kavelorn-library.js)
  const page = {
    show(rgba, border) {
      picture.data.set(rgba);
      drawing.putImageData(picture, 0, 0);
      frame.style.background = `#${border.toString(16).padStart(6, '0')}`;
      state.frames += 1;
    },
    rows(text, cursor) {
      screenText.show(text, cursor);
    },
    pause(milliseconds) {
      screenText.pause(milliseconds);
    },
    wait(milliseconds, forKey, wakeUp) {
      if (events.length > 0) {
        wakeUp();
        return;
      }
      screenText.waits(forKey);
      state.waiting = true;
      state.waitingForKey = forKey;
      state.waits += 1;
      wake = () => {
        wake = null;
        clearTimeout(wakeTimer);
        state.waiting = false;
        state.waitingForKey = false;
        wakeUp();
      };
      if (milliseconds >= 0) wakeTimer = setTimeout(wake, milliseconds);
      if (forKey) haltWhenIdle();
    },
    takeEvent() {
      return events.shift();
    },
    tone,
    uploadAnswer(text, taken) {
      state.upload = { text, taken };
      say(text);
    },
    ended(how) {
      running = false;
      state.ended = how;
      if (!halted) {
        say(how === 'fatal error'
          ? 'Programmet avbröts av ett fel. Ladda om sidan för att börja om.'
          : 'Programmet har avslutats. Ladda om sidan för att börja om.');
      }
      haltWhenIdle();
    },
  };

  window.Module = {
    kavelornPage: page,
    preRun: [() => {
      FS.mkdir(DRIVES);
      FS.mkdir('/upload');
      addRunDependency('kavelorn-storage');
      tabs.own()
        .then(() => storage.load())
        .then(() => storage.watch(),
          () => say('Webbläsarens lagring gick inte att läsa; radfilen sparas inte.'))
        .finally(() => removeRunDependency('kavelorn-storage'));
      addRunDependency('kavelorn-glyphs');
      fetch('vga-glyphs.bin')
        .then((answer) => {
          if (!answer.ok) throw new Error(answer.statusText);
          return answer.arrayBuffer();
        })
        .then((bytes) => {
          FS.mkdirTree('/program');
          FS.writeFile('/program/vga-glyphs.bin', new Uint8Array(bytes));
        })
        .catch(() => say('Typsnittet vga-glyphs.bin gick inte att hämta.'))
        .finally(() => removeRunDependency('kavelorn-glyphs'));
    }],
    onRuntimeInitialized() {
      running = true;
      field.focus({ preventScroll: true });
    },
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
  };
}());
