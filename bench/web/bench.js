// The browser build's figures in headless Chromium: the time from opening the page to the
// drawn lobby, and the frame rate of a world with N zombies marching on the base (each given
// as a scenario the page fetches). Prints one JSON line.
//   node bench/web/bench.js URL N...
'use strict';
const { execFileSync } = require('child_process');
let chromium;
try {
  ({ chromium } = require('playwright-core'));
} catch (e) {
  console.error('bench-web: playwright-core is not installed where NODE_PATH points (' + (process.env.NODE_PATH || 'unset') + ')');
  process.exit(2);
}

const [url, ...sizes] = process.argv.slice(2);
const sleep = ms => new Promise(r => setTimeout(r, ms));
const chromiumPath = process.env.CHROMIUM || execFileSync('which', ['chromium']).toString().trim();
const settle = Number(process.env.BENCH_SETTLE_MS || 3000);
const measure = Number(process.env.BENCH_MEASURE_MS || 8000);

async function until(page, test, ms) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    const s = await page.evaluate(() => window.ringhold && window.ringhold.summary()).catch(() => null);
    if (s && test(s)) return s;
    await sleep(100);
  }
  throw new Error('timed out');
}

(async () => {
  // BENCH_GL_FLAGS replaces the WebGL flags (SwiftShader unless given), to compare drivers.
  const gl = (process.env.BENCH_GL_FLAGS ?? '--use-angle=swiftshader --enable-unsafe-swiftshader').split(' ').filter(Boolean);
  const browser = await chromium.launch({ executablePath: chromiumPath, args: [
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
    '--disable-quic', ...gl] });
  const result = { lobbyMs: [], fps: {} };
  for (let i = 0; i < Number(process.env.BENCH_LOBBY_RUNS || 3); i++) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    await page.goto(url);
    await until(page, s => s.scene === 'Lobby', 30000);
    for (let k = 0; k < 100 && !(await page.evaluate(() => window.ringhold.lobbyAt)); k++) await sleep(50);
    result.lobbyMs.push(await page.evaluate(() => window.ringhold.lobbyAt));
    await context.close();
  }
  for (const n of sizes) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    const file = `bench/z${n}.json`;
    await page.goto(`${url}?arg=--world&arg=--scenario&arg=/${file}&fetch=${file}`);
    await until(page, s => s.scene === 'World' && s.live >= Number(n), 60000);
    await sleep(settle);
    await page.evaluate(() => Module.ccall('ringhold_reset_stats', null, [], []));
    await sleep(measure);
    result.fps[n] = await page.evaluate(() => window.ringhold.stats());
    await context.close();
  }
  await browser.close();
  console.log(JSON.stringify(result));
})().catch(e => { console.error('bench-web: ' + e.message); process.exit(1); });
