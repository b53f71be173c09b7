// Opens the scene benchmark page and the show's page in Chromium and prints what they
// measure: milliseconds per frame of one scene, and the time from navigation to the show's
// "Click to start". Usage: node measure.js URL SCENE WIDTH HEIGHT FRAMES [chromium flags...]
// (puppeteer-core from tests/web/node_modules).
'use strict';
const path = require('path');
const puppeteer = require(path.join(__dirname, '../../tests/web/node_modules/puppeteer-core'));

(async () => {
  const [url, scene, width, height, frames, ...flags] = process.argv.slice(2);
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, protocolTimeout: 900000,
    args: ['--no-sandbox', '--mute-audio', '--window-size=1280,960', ...flags],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 960 });
    const renderer = await page.evaluate(() => {
      const gl = document.createElement('canvas').getContext('webgl2');
      const info = gl && gl.getExtension('WEBGL_debug_renderer_info');
      return gl ? (info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER)) : 'no WebGL 2';
    });
    console.log(`renderer: ${renderer}`);
    await page.goto(`${url}bench.html?scene=${scene}&width=${width}&height=${height}&frames=${frames}`);
    await page.waitForFunction(() => window.benchResult, { timeout: 900000, polling: 200 });
    const result = await page.evaluate(() => window.benchResult);
    if (result.error) throw new Error(result.error);
    console.log(`web_ms ${result.ms.toFixed(3)}`);

    const show = await browser.newPage();
    await show.setViewport({ width: 1280, height: 720 });
    const started = Date.now();
    await show.goto(url);
    await show.waitForFunction(() => window.fraglumePage && window.fraglumePage.state.phase === 'ready',
                               { timeout: 900000, polling: 50 });
    console.log(`load_to_start_s ${((Date.now() - started) / 1000).toFixed(2)}`);
  } finally {
    await browser.close();
  }
})().catch((e) => { console.error(e.message); process.exit(1); });
