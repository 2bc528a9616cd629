'use strict';
// One tab at a time owns the row file: the tab that holds the page's Web Lock runs the program;
// another shows a notice and, when asked to, has the owner hand over over a BroadcastChannel.
// The owner answers at once and hands over once its program has stopped and its files are
// saved; one that gives no answer loses the lock by force. A closed tab lets the lock go by
// itself. A tab that has lost its lock never saves again.
window.KavelornTabLock = function ({ notice, useHere, say, state, stopProgram, lost }) {
  const LOCK = 'kavelorn-radfil';
  const CHANNEL = 'kavelorn-flikar';
  const ANSWER_WITHIN = 5000;  // milliseconds an owner has to answer before it loses the lock

  // Resolves once this tab owns the row file (at once where the browser has no Web Locks).
  function own() {
    if (!navigator.locks || typeof BroadcastChannel === 'undefined') {
      state.lock = 'none';
      say('Den här webbläsaren kan inte skydda radfilen mot två flikar: öppna KAVELORN i ' +
        'bara en flik åt gången.');
      return Promise.resolve();
    }
    const channel = new BroadcastChannel(CHANNEL);
    let release = null;
    let owner = false;
    let handedOver = false;

    function loseLock() {
      if (!owner || handedOver) return;
      owner = false;
      state.lock = 'lost';
      lost();
    }
    return new Promise((owned) => {
      // The callback's promise holds the lock until it is released; a stolen lock rejects
      // the request.
      function hold(lock) {
        if (!lock) return null;
        owner = true;
        state.lock = 'owner';
        notice.hidden = true;
        owned();
        return new Promise((resolve) => { release = resolve; });
      }
      // Asks for the lock; a lock that this request got and then lost makes the tab lose it.
      function ask(options, granted) {
        let got = false;
        navigator.locks.request(LOCK, options, (lock) => {
          got = Boolean(lock);
          return granted(lock);
        }).catch(() => { if (got) loseLock(); });
      }

      channel.onmessage = ({ data }) => {
        if (data.kind === 'wanted' && owner && !handedOver) {
          handedOver = true;
          channel.postMessage({ kind: 'answer' });
          stopProgram().then(({ dropped }) => {
            state.lock = 'handed over';
            say('KAVELORN används nu i en annan flik. Ladda om sidan för att använda det ' +
              'här igen.');
            channel.postMessage({ kind: 'handed', dropped });
            release();
          });
        } else if (data.kind === 'taken' && owner) {
          loseLock();
        }
      };

      ask({ ifAvailable: true }, (lock) => {
        if (lock) return hold(lock);
        state.lock = 'elsewhere';
        notice.hidden = false;
        return null;
      });

      useHere.addEventListener('click', () => {
        useHere.disabled = true;
        say('Den andra fliken lämnar över …');
        let answered = false;
        const waiting = new AbortController();
        const previous = channel.onmessage;
        channel.onmessage = (event) => {
          if (event.data.kind === 'answer') answered = true;
          if (event.data.kind === 'handed') {
            state.handedOver = { dropped: event.data.dropped };
            say(event.data.dropped
              ? 'Den andra fliken skapade en radfil; den avbröts och den förra radfilen finns kvar.'
              : 'Den andra fliken har lämnat över.');
          }
          previous(event);
        };
        channel.postMessage({ kind: 'wanted' });
        setTimeout(() => {
          if (answered || owner) return;
          waiting.abort();
          ask({ steal: true }, (lock) => {
            channel.postMessage({ kind: 'taken' });
            say('Den andra fliken svarade inte; den här har tagit över.');
            return hold(lock);
          });
        }, ANSWER_WITHIN);
        ask({ signal: waiting.signal }, hold);
      }, { once: true });
    });
  }

  return { own };
};
