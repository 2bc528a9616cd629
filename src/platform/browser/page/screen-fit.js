'use strict';
// How large the screen is drawn, from the room the browser leaves it: the CSS size of the
// visual viewport, the device pixel ratio and the height of the key rows under the screen.
// Where two or more device pixels fit each VGA pixel, the scale is a whole multiple, so every
// pixel stays sharp; below that a small screen (a phone) scales smoothly to fill its width,
// while a large window keeps one device pixel per VGA pixel at the least.
(function (root, make) {
  if (typeof module === 'object' && module.exports) module.exports = make();
  else root.KavelornScreenFit = make();
}(this, () => {
  const WIDTH = 720;
  const HEIGHT = 400;
  const BORDER = 8;  // around the picture, in the picture's pixels
  // A large window keeps room beside the screen and under it for the help and the buttons.
  const MARGIN = 24;
  const BELOW = 150;
  // Under either of these the help folds away and the screen takes the whole width.
  const SMALL_WIDTH = 760;
  const SMALL_HEIGHT = 560;

  // { small, scale (device pixels per VGA pixel), width, height, border (CSS pixels) }
  function fitScreen({ width, height, ratio, keyRows }) {
    const small = width < SMALL_WIDTH || height < SMALL_HEIGHT;
    const across = (width - (small ? 0 : MARGIN)) / (WIDTH + 2 * BORDER);
    const down = (height - keyRows - (small ? 0 : BELOW)) / (HEIGHT + 2 * BORDER);
    const room = Math.max(0, Math.min(across, down) * ratio);
    let scale = Math.floor(room);
    if (small && room < 2) scale = room;
    else if (!small) scale = Math.max(1, scale);
    return {
      small,
      scale,
      width: (WIDTH * scale) / ratio,
      height: (HEIGHT * scale) / ratio,
      border: (BORDER * scale) / ratio,
    };
  }

  return { fitScreen };
}));
