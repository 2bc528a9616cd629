'use strict';
// The page without a network: its service worker keeps each version's files in a cache of
// their own. A new version is looked for in the background and offered with a button; it is
// taken once the program has stopped at a wait for a key with its files saved, and the page
// then loads again from the new version's cache.
window.KavelornOffline = function ({ offer, take, say, stopProgram }) {
  const WORKER = 'kavelorn-worker.js';
  const LOOK_EVERY = 30 * 60 * 1000;  // milliseconds between looks for a new version

  function start() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register(WORKER).then((registration) => {
      // A waiting worker is a new version only while an older one serves this page.
      const offerWaiting = () => {
        if (registration.waiting && navigator.serviceWorker.controller) offer.hidden = false;
      };
      offerWaiting();
      registration.addEventListener('updatefound', () => {
        const arriving = registration.installing;
        arriving.addEventListener('statechange', () => {
          if (arriving.state === 'installed') offerWaiting();
        });
      });
      const look = () => registration.update().catch(() => {});
      setInterval(look, LOOK_EVERY);
      document.addEventListener('visibilitychange', () => { if (!document.hidden) look(); });

      take.addEventListener('click', () => {
        take.disabled = true;
        say('Den nya versionen tas i bruk när programmet väntar på en tangent …');
        stopProgram().then(() => {
          navigator.serviceWorker.addEventListener('controllerchange',
            () => window.location.reload());
          if (registration.waiting) registration.waiting.postMessage('take');
          else window.location.reload();
        });
      });
    }, () => say('Sidan kunde inte ordnas för att fungera utan nätverk.'));
  }

  return { start };
};
