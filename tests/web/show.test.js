// The web build in headless Chromium: loading, start, the picture, the music's clock, the end,
// playing again, and the page's answers to a browser without WebGL 2, a missing file, a missing
// soundtrack, a start at or past the show's end and a GL context lost in each phase. Run by
// scripts/test's web stage: node --test tests/web/ (LUME_WEB_BUILD_DIR names the built folder;
// default build-web/).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('./serve.js');

const root = path.resolve(process.env.LUME_WEB_BUILD_DIR || path.join(__dirname, '../../build-web'));
const size = { width: 320, height: 240 };
const chromiumArgs = ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
                      '--mute-audio', `--window-size=${size.width},${size.height}`];
// Generous: the machine may be busy with other builds; every wait polls for a state.
const patience = { timeout: 300000, polling: 100 };

// The playlist's scene at a show time (holds plus one-second fades, from app/Playlist.cpp).
const holds = [[64, 41], [68, 10], [73, 18], [72, 18], [74, 18]];
function sceneAt(time) {
  let start = 0;
  for (const [scene, hold] of holds) {
    if (time < start + hold + 1) return scene;
    start += hold + 1;
  }
  return null;
}

// Opens the page, records its console, and waits for one of the phases (or the error box).
// `before` runs in the page ahead of its own scripts.
async function open(browser, url, phases = ['ready'], before = null) {
  const page = await browser.newPage();
  if (before) await page.evaluateOnNewDocument(before);
  await page.setViewport(size);
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  await page.goto(url);
  await page.waitForFunction((phases) => !document.getElementById('error').hidden ||
    (window.fraglumePage && phases.includes(window.fraglumePage.state.phase)), patience, phases);
  return { page, lines };
}

const state = (page) => page.evaluate(() => ({ ...window.fraglumePage.state, time: window.fraglumePage.showTime() }));

async function startShow(page) {
  await page.click('#start');
  await page.waitForFunction(() => window.fraglumePage.state.phase === 'playing' &&
    document.getElementById('screen').hidden, patience);
}

// The picture on screen as 8 x 6 mean grey levels (0-255), row 0 at the top, from a screenshot
// decoded by the browser itself.
async function picture(page) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (png) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, image.width, image.height);
    const cells = [];
    for (let row = 0; row < 6; ++row) {
      for (let column = 0; column < 8; ++column) {
        let sum = 0, n = 0;
        for (let y = Math.floor(row * image.height / 6); y < Math.floor((row + 1) * image.height / 6); ++y)
          for (let x = Math.floor(column * image.width / 8); x < Math.floor((column + 1) * image.width / 8); ++x) {
            const i = 4 * (y * image.width + x);
            sum += (data[i] + data[i + 1] + data[i + 2]) / 3;
            ++n;
          }
        cells.push(sum / n);
      }
    }
    return cells;
  }, png);
}

const mean = (cells) => cells.reduce((a, b) => a + b, 0) / cells.length;
const difference = (a, b) => mean(a.map((v, i) => Math.abs(v - b[i])));
const rows = (cells, from, to) => cells.slice(from * 8, to * 8);

// Waits until the page's state passes `check`, polling.
async function until(page, check, arg) {
  await page.waitForFunction(check, patience, arg);
}

let server;
let serverNoMusic;
let browser;

test.before(async () => {
  server = await serve(root);
  serverNoMusic = await serve(root, ['vell-short.mp3']);
  browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args: chromiumArgs });
});
test.after(async () => {
  if (browser) await browser.close();
  if (server) await server.close();
  if (serverNoMusic) await serverNoMusic.close();
});

test('the show: loading to 15 of 15, start, a lit and changing picture, music in step, Escape ends it', async () => {
  const { page, lines } = await open(browser, server.url);
  const ready = await state(page);
  assert.deepStrictEqual([ready.phase, ready.built, ready.total], ['ready', 15, 15], lines.join('\n'));
  assert.strictEqual(await page.$eval('#progress', (e) => e.textContent), '15 of 15');
  assert.strictEqual(await page.$eval('#start', (e) => e.hidden ? '' : e.textContent), 'Click to start');

  await startShow(page);
  await until(page, () => window.fraglumePage.musicTime() > 0.5);
  const first = await picture(page);
  assert.ok(mean(first) > 8, 'the picture is lit: ' + mean(first));

  // The music and the show's clock, read together at two points.
  const clocks = () => page.evaluate(() => [window.fraglumePage.showTime(), window.fraglumePage.musicTime()]);
  const [show1, music1] = await clocks();
  await until(page, (t) => window.fraglumePage.musicTime() > t + 1.5, music1);
  const second = await picture(page);
  const [show2, music2] = await clocks();
  assert.ok(Math.abs(show1 - music1) < 0.05, `show ${show1} and music ${music1} apart`);
  assert.ok(Math.abs(show2 - music2) < 0.05, `show ${show2} and music ${music2} apart`);
  assert.ok(show2 > show1 + 1.4 && music2 > music1 + 1.4);
  assert.ok(difference(first, second) > 1, 'the picture changes over time');

  await page.keyboard.press('Escape');
  await until(page, () => window.fraglumePage.state.phase === 'ended');
  assert.strictEqual(await page.$eval('#again', (e) => e.hidden), false, 'the end screen offers to play again');
  assert.strictEqual(await page.evaluate(() => window.fraglumePage.musicPlaying()), false, 'the music stopped');
  assert.ok(!lines.some((l) => /error|Failed/i.test(l)), lines.join('\n'));
  await page.close();
});

test('three scenes at their holds are distinct, and the wipe leaves the old scene below black', async () => {
  const pictures = [];
  for (const from of [10, 60, 100]) {
    const { page } = await open(browser, server.url + '?from=' + from);
    await startShow(page);
    await until(page, (t) => window.fraglumePage.showTime() > t + 0.3, from);
    const s = await state(page);
    assert.strictEqual(s.sceneId, sceneAt(s.time), `scene at ${s.time}`);
    pictures.push(await picture(page));
    await page.close();
  }
  for (let i = 0; i < 3; ++i) {
    assert.ok(mean(pictures[i]) > 4, `scene ${i} lit`);
    for (let j = i + 1; j < 3; ++j)
      assert.ok(difference(pictures[i], pictures[j]) > 4, `scenes ${i} and ${j} differ`);
  }

  // The first fade runs from 41 s to 42 s; its middle frames are black at the top and still
  // show the old scene lower down. A screenshot takes a while on a busy machine and may miss
  // the half second that shows it: then the fade is started again, later in.
  let seen = false;
  for (const from of [41.3, 41.5, 41.6, 41.7]) {
    const { page } = await open(browser, server.url + '?from=' + from);
    await startShow(page);
    while (!seen && (await state(page)).position === 1) {
      const cells = await picture(page);
      seen = mean(rows(cells, 0, 1)) < 2 && mean(rows(cells, 5, 6)) > 6;
    }
    await page.close();
    if (seen) break;
  }
  assert.ok(seen, 'a wipe frame with black above and the old scene below');
});

test('without the soundtrack the show plays silently and says so', async () => {
  const { page, lines } = await open(browser, serverNoMusic.url);
  await startShow(page);
  await until(page, () => window.fraglumePage.showTime() > 1.0);
  assert.strictEqual(await page.evaluate(() => window.fraglumePage.musicTime()), null);
  assert.ok(lines.some((l) => /vell-short\.mp3.*silently/.test(l)), lines.join('\n'));
  assert.ok(mean(await picture(page)) > 4);
  await page.close();
});

// What the page offers, as the user sees it.
const visible = (page, id) => page.evaluate((id) => !document.getElementById('screen').hidden &&
  !document.getElementById(id).hidden, id);
const noticeShown = (page) => page.$eval('#notice', (e) => !e.hidden);

// Loses the context at once (WEBGL_lose_context) the first time `ready` holds, polling every
// animation frame so a phase that lasts only a few frames is caught too.
async function loseWhen(page, ready) {
  await page.waitForFunction(`(${ready})() && (window.lost = document.getElementById('canvas')
    .getContext('webgl2').getExtension('WEBGL_lose_context'), window.lost.loseContext(), true)`,
  { ...patience, polling: 'raf' });
}

// The start button and the notice are watched for the whole test: the start is never offered
// while the page is not ready or says the picture is being rebuilt. Losses are counted once
// the program has had its say about them (its listener came first).
function watchStart() {
  window.losses = 0;
  document.getElementById('canvas').addEventListener('webglcontextlost', () => ++window.losses);
  window.offeredWrongly = [];
  new MutationObserver(() => {
    const shown = (id) => !document.getElementById(id).hidden;
    if (shown('screen') && shown('start') && (shown('notice') || window.fraglumePage.state.phase !== 'ready'))
      window.offeredWrongly.push(window.fraglumePage.state.phase + ': ' + document.getElementById('notice').textContent);
  }).observe(document.body, { subtree: true, attributes: true, childList: true, characterData: true });
}

// One page through every phase: the context is lost in it and given back, and the page must
// come back to the same phase (loading goes on to ready), the notice gone, the start offered
// only when built. Then "Play again" plays for real, and leaving full screen ends the show.
test('a GL context lost in each phase comes back to it; play again; leaving full screen ends the show', async () => {
  const from = 59;
  const { page, lines } = await open(browser, server.url + '?from=' + from, ['loading']);
  await page.evaluate(watchStart);
  const phases = [
    { phase: 'loading', back: 'ready', enter: () => {},
      lose: () => window.fraglumePage.state.phase === 'loading' && window.fraglumePage.state.total > 0 },
    { phase: 'ready', back: 'ready', enter: () => {}, lose: () => window.fraglumePage.state.phase === 'ready' },
    { phase: 'playing', back: 'playing', enter: () => startShow(page),
      lose: () => window.fraglumePage.state.phase === 'playing' && window.fraglumePage.showTime() > 59.5 },
    { phase: 'ended', back: 'ended', enter: () => page.keyboard.press('Escape'),
      lose: () => window.fraglumePage.state.phase === 'ended' },
  ];
  for (const [i, { phase, back, enter, lose }] of phases.entries()) {
    await enter();
    await loseWhen(page, lose);
    // Lost: the page says so (the end screen has nothing to lose), and a start is refused:
    // no show without programs, no music without a show.
    await until(page, (n) => window.losses === n, i + 1);
    assert.strictEqual(await noticeShown(page), phase !== 'ended', phase);
    assert.strictEqual(await visible(page, 'start'), false, phase);
    const before = await state(page);
    const musicBefore = await page.evaluate(() => window.fraglumePage.musicPlaying());
    await page.$eval('#start', (e) => e.click());
    assert.strictEqual((await state(page)).phase, before.phase, phase);
    assert.strictEqual(await page.evaluate(() => window.fraglumePage.musicPlaying()), musicBefore, phase);

    await page.evaluate(() => window.lost.restoreContext());
    await until(page, (back) => window.fraglumePage.state.phase === back &&
      document.getElementById('notice').hidden, back);
    assert.strictEqual(await visible(page, 'start'), back === 'ready', phase);
    assert.strictEqual(await visible(page, 'again'), back === 'ended', phase);
    if (back === 'playing') {
      await until(page, () => window.fraglumePage.state.sceneId > 0);
      const s = await state(page);
      assert.strictEqual(s.sceneId, sceneAt(s.time), `scene at ${s.time}`);
      assert.ok(mean(await picture(page)) > 4, 'lit again');
    }
    assert.deepStrictEqual(await page.evaluate(() => window.offeredWrongly), [], phase);
  }

  // Play again really plays: from the start the address asks for, in step with the music.
  await page.click('#again');
  await until(page, () => window.fraglumePage.state.phase === 'ready');
  await startShow(page);
  assert.ok(await page.evaluate(() => !!document.fullscreenElement), 'the start asked for full screen');
  await until(page, (t) => window.fraglumePage.musicTime() > t + 1, from);
  const s = await state(page);
  assert.ok(s.time > from + 1 && s.time < from + 30, `played from ${from}: ${s.time}`);
  assert.strictEqual(s.sceneId, sceneAt(s.time), `scene at ${s.time}`);
  assert.ok(Math.abs(s.time - await page.evaluate(() => window.fraglumePage.musicTime())) < 0.1);
  assert.ok(mean(await picture(page)) > 4, 'lit');

  // Leaving full screen (Escape or the browser's own controls) ends the show.
  await page.evaluate(() => document.exitFullscreen());
  await until(page, () => window.fraglumePage.state.phase === 'ended');
  assert.strictEqual(await visible(page, 'again'), true);
  assert.strictEqual(await page.evaluate(() => window.fraglumePage.musicPlaying()), false, 'the music stopped');

  // Nothing of a lost context was handed to a restored one, and nothing failed.
  assert.ok(!lines.some((l) => /INVALID_OPERATION|pageerror|error/i.test(l)), lines.join('\n'));
  await page.close();
});

test('a start at or past the show\'s end (370 s) goes straight to the end screen', async () => {
  // The pages load side by side: nothing here depends on timing.
  await Promise.all(['370', '1e999'].map(async (from) => {
    const { page, lines } = await open(browser, server.url + '?from=' + from);
    await page.click('#start');
    await until(page, () => window.fraglumePage.state.phase === 'ended');
    assert.strictEqual(await visible(page, 'again'), true, from);
    assert.strictEqual(await page.$eval('#title', (e) => e.textContent), 'The show is over.', from);
    assert.strictEqual(await page.evaluate(() => window.fraglumePage.musicPlaying()), false, from);
    assert.ok(!lines.some((l) => /pageerror|error/i.test(l)), from + ': ' + lines.join('\n'));
    await page.close();
  }));
});

test('a missing file is named', async () => {
  const missing = await serve(root, ['fraglume.wasm']);
  try {
    const { page } = await open(browser, missing.url);
    assert.match(await page.$eval('#error', (e) => e.hidden ? '' : e.textContent), /fraglume\.wasm.*404/);
    await page.close();
  } finally {
    await missing.close();
  }
});

test('a browser without WebGL 2 gets a message saying so', async () => {
  // The canvas answers as in a browser without it (as --disable-webgl2 makes Chromium do), in
  // the browser already running.
  const noWebGl2 = () => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
      return type === 'webgl2' ? null : getContext.call(this, type, ...rest);
    };
  };
  const { page } = await open(browser, server.url, ['ready'], noWebGl2);
  const text = await page.$eval('#error', (e) => e.hidden ? '' : e.textContent);
  assert.match(text, /Fatal Error/);
  assert.match(text, /no WebGL 2/);
  await page.close();
});
