'use strict';
// The drives folder in the browser's storage (IndexedDB), one record per file, loaded before
// the program starts and saved after every change, one save at a time. A save writes only the
// files this tab changed and removes only the stored files this tab removed, so it cannot undo
// what another tab saved; and it refuses, for good, once the stored row file is no longer the
// one this tab loaded or last saved: another tab has written it meanwhile.
window.KavelornRowStore = function ({ folder, rowFile, state, say, refused, idle }) {
  // The database and its records are those the file system's own IndexedDB store made, so that
  // row files saved before stay where they are.
  const DATABASE_VERSION = 21;
  const RECORDS = 'FILE_DATA';
  const rowPath = `${folder}/${rowFile}`;

  let database = null;
  const known = new Map();  // path: the stored record's time as this tab last saw it
  const touched = new Set();  // paths changed or removed since the last save
  let saving = false;
  let saveAsked = false;
  let stopped = false;

  function answer(request) {
    return new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }
  function finished(transaction) {
    return new Promise((resolve, reject) => {
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error);
    });
  }
  function open() {
    const request = indexedDB.open(folder, DATABASE_VERSION);
    request.onupgradeneeded = () => {
      const records = request.result.objectStoreNames.contains(RECORDS)
        ? request.transaction.objectStore(RECORDS) : request.result.createObjectStore(RECORDS);
      if (!records.indexNames.contains('timestamp')) {
        records.createIndex('timestamp', 'timestamp', { unique: false });
      }
    };
    return answer(request);
  }
  const timeOf = (record) => (record ? record.timestamp.getTime() : undefined);

  // The stored files into the drives folder, folders before the files in them.
  async function load() {
    database = await open();
    const records = database.transaction([RECORDS], 'readonly').objectStore(RECORDS);
    const [paths, entries] = await Promise.all([answer(records.getAllKeys()),
      answer(records.getAll())]);
    paths.forEach((path, at) => {
      if (!path.startsWith(`${folder}/`)) return;
      const entry = entries[at];
      if (FS.isDir(entry.mode)) FS.mkdirTree(path, entry.mode);
      else FS.writeFile(path, entry.contents, { canOwn: true });
      FS.chmod(path, entry.mode);
      FS.utime(path, entry.timestamp.getTime(), entry.timestamp.getTime());
      known.set(path, entry.timestamp.getTime());
    });
  }

  // The file as a record, or nothing when it is gone.
  function recordOf(path) {
    let status;
    try {
      status = FS.stat(path);
    } catch (error) {
      return null;
    }
    const record = { timestamp: status.mtime, mode: status.mode };
    if (FS.isFile(status.mode)) record.contents = FS.readFile(path);
    return record;
  }

  // Every touched path stored or removed in one transaction, after checking that the row file
  // and every touched path are still as this tab last saw them.
  async function write(paths) {
    const transaction = database.transaction([RECORDS], 'readwrite');
    const records = transaction.objectStore(RECORDS);
    const checked = [...new Set([rowPath, ...paths])];
    const stored = await Promise.all(checked.map((path) => answer(records.get(path))));
    if (checked.some((path, at) => timeOf(stored[at]) !== known.get(path))) {
      transaction.abort();
      return false;
    }
    const times = new Map();
    for (const path of paths) {
      const record = recordOf(path);
      if (record) {
        records.put(record, path);
        times.set(path, record.timestamp.getTime());
      } else if (known.has(path)) {
        records.delete(path);
        times.set(path, undefined);
      }
    }
    await finished(transaction);
    times.forEach((time, path) => {
      if (time === undefined) known.delete(path);
      else known.set(path, time);
    });
    return true;
  }

  async function save() {
    saveAsked = false;
    if (saving || stopped) return;
    saving = true;
    const paths = [...touched];
    touched.clear();
    let outcome;
    try {
      outcome = (await write(paths)) ? 'saved' : 'refused';
    } catch (error) {
      // Tried again with the next change.
      paths.forEach((path) => touched.add(path));
      outcome = 'failed';
      say('Radfilen kunde inte sparas i webbläsaren.');
    }
    saving = false;
    if (outcome === 'refused') {
      stop();
      refused();
    } else if (outcome === 'saved' && touched.size > 0 && !stopped) {
      save();
      return;
    }
    state.saves += 1;
    state.saving = saveAsked;
    if (!saveAsked) idle();
  }

  // Asked for while the program works; begun once it waits, when its files stand still.
  function askSave() {
    if (saveAsked || stopped) return;
    saveAsked = true;
    state.saving = true;
    setTimeout(save, 0);
  }
  function touch(path) {
    if (!path.startsWith(`${folder}/`) || stopped) return;
    touched.add(path);
    askSave();
  }
  // The saves follow every file closed after writing, moved or removed in the drives folder.
  function watch() {
    let written = false;
    FS.trackingDelegate.onWriteToFile = (path) => {
      if (path.startsWith(`${folder}/`)) written = true;
    };
    FS.trackingDelegate.onCloseFile = (path) => {
      if (written && path.startsWith(`${folder}/`)) {
        written = false;
        touch(path);
      }
    };
    FS.trackingDelegate.onMovePath = (from, to) => {
      touch(from);
      touch(to);
    };
    FS.trackingDelegate.onDeletePath = touch;
  }
  function stop() {
    stopped = true;
    state.saving = false;
  }

  // Whether the browser promised to keep the storage when space runs short, in the status line.
  function persist(shown) {
    const said = (kept) => {
      shown.textContent = kept ? 'Webbläsaren behåller radfilen: lagringen är beständig.'
        : 'Webbläsaren kan rensa lagringen när utrymmet tar slut; ladda ner radfilen för att ' +
          'ha en kopia.';
    };
    if (!navigator.storage || !navigator.storage.persist) {
      said(false);
      return;
    }
    navigator.storage.persist().then(said, () => said(false));
  }

  return {
    load,
    watch,
    stop,
    persist,
    busy: () => saving || saveAsked,
  };
};
