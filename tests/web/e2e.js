// The browser build played end to end in headless Chromium: real touch events through the
// DevTools protocol on a phone-sized page (phone rules), then the mouse on a desktop-sized one
// (desktop rules). Each run taps New Game, pans, zooms (a two-finger pinch, or the wheel),
// buys and places a wall, saves, reloads the page, loads the save and checks the game's own
// summary after every step; screenshots stay in the output folder.
//   node tests/web/e2e.js URL OUT_DIR [touch|mouse ...]
// Needs playwright-core (NODE_PATH) and chromium (CHROMIUM, else found on PATH).
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
let chromium;
try {
  ({ chromium } = require('playwright-core'));
} catch (e) {
  console.error('e2e-web: playwright-core is not installed where NODE_PATH points (' + (process.env.NODE_PATH || 'unset') + ')');
  process.exit(2);
}

const [url, out, ...asked] = process.argv.slice(2);
if (!url || !out) {
  console.error('e2e-web: usage: node tests/web/e2e.js URL OUT_DIR [touch|mouse ...]');
  process.exit(2);
}
const modes = asked.length ? asked : ['touch', 'mouse'];
if (modes.some(m => m !== 'touch' && m !== 'mouse')) {
  console.error(`e2e-web: the modes are touch and mouse, not ${modes.join(' ')}`);
  process.exit(2);
}
fs.mkdirSync(out, { recursive: true });

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('which', [name]).toString().trim(); } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

class Failure extends Error {}
const fail = what => { throw new Failure(what); };
const sleep = ms => new Promise(r => setTimeout(r, ms));

async function run(browser, mode) {
  const touch = mode === 'touch';
  const context = await browser.newContext(touch
    ? { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true }
    : { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1, hasTouch: false });
  const page = await context.newPage();
  const log = [];
  page.on('console', m => log.push(m.text()));
  page.on('pageerror', e => log.push('page error: ' + e.message));
  const cdp = await context.newCDPSession(page);
  let step = 0;
  const shot = async name => page.screenshot({ path: path.join(out, `${mode}-${String(++step).padStart(2, '0')}-${name}.png`) });
  const summary = () => page.evaluate(() => window.ringhold && window.ringhold.summary());
  const locate = what => page.evaluate(w => window.ringhold && window.ringhold.locate(w), what);
  async function waitFor(what, test, ms = 20000) {
    const end = Date.now() + ms;
    let last = null;
    while (Date.now() < end) {
      last = await summary().catch(() => null);
      if (last && test(last)) return last;
      await sleep(100);
    }
    await shot('timeout');
    fail(`${what} did not happen within ${ms / 1000} s; the summary was ${JSON.stringify(last)}`);
  }
  async function where(widget, ms = 10000) {
    const end = Date.now() + ms;
    while (Date.now() < end) {
      const at = await locate(widget);
      if (at) return at;
      await sleep(100);
    }
    await shot('missing');
    fail(`the game shows no "${widget}"`);
  }
  // A press where the player's finger or mouse would go: a touch on the phone page.
  const frame = () => sleep(70);  // a couple of the game's frames at 30 fps
  async function press(at) {
    const [x, y] = at;
    if (touch) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
      await frame();
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    } else {
      await page.mouse.move(x, y);
      await page.mouse.down();
      await frame();
      await page.mouse.up();
    }
    await frame();
  }
  const pressWidget = async widget => press(await where(widget));
  // The first row of the load window's list (rows are made from the "SaveItem" template).
  async function firstRow() {
    const content = 'LoadGame/Window/ListBg/ListItems/Viewport/Content/';
    for (let i = 0; i < 50; i++) {
      for (const name of ['SaveItem', 'SaveItem(Clone)']) {
        const at = await locate(content + name);
        if (at) return at;
      }
      await sleep(100);
    }
    await shot('no-rows');
    fail('the load window shows no saved game');
  }
  // Fingers (one or two) from their start to their end points in steps.
  async function drag(starts, ends, steps = 8) {
    const at = k => starts.map((s, i) => ({ x: s[0] + (ends[i][0] - s[0]) * k / steps, y: s[1] + (ends[i][1] - s[1]) * k / steps, id: i + 1 }));
    if (touch) {
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
      await frame();
      for (let k = 1; k <= steps; k++) {
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(k) });
        await frame();
      }
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    } else {
      await page.mouse.move(starts[0][0], starts[0][1]);
      await page.mouse.down();
      await frame();
      for (let k = 1; k <= steps; k++) {
        await page.mouse.move(at(k)[0].x, at(k)[0].y);
        await frame();
      }
      await page.mouse.up();
    }
    await frame();
  }

  const opened = Date.now();
  await page.goto(url);
  const lobby = await waitFor('the lobby', s => s.scene === 'Lobby' && s.openWindows.includes('Lobby') && !s.openWindows.includes('Loading'));
  await where('Lobby/Play');
  for (let i = 0; i < 40 && !(await page.evaluate(() => window.ringhold.lobbyAt)); i++) await sleep(50);
  const lobbyMs = await page.evaluate(() => window.ringhold.lobbyAt);
  if (lobby.platform !== 'WebGL') fail(`the platform is ${lobby.platform}, not WebGL`);
  if (lobby.phoneRules !== touch) fail(`the phone rules are ${lobby.phoneRules ? 'on' : 'off'} for ${mode} input`);
  await shot('lobby');

  await pressWidget('Lobby/Play');
  const world = await waitFor('a new game after New Game', s => s.scene === 'World' && 'metal' in s && !s.openWindows.includes('Loading'));
  await sleep(300);
  await shot('world');

  // Pan: one finger (or the mouse) drags bare ground.
  const vw = touch ? 844 : 1280, vh = touch ? 390 : 720;
  const before = (await summary()).camera;
  await drag([[vw * 0.30, vh * 0.55]], [[vw * 0.55, vh * 0.40]]);
  const panned = await waitFor('the camera following a one-finger pan',
    s => s.camera && Math.hypot(s.camera.x - before.x, s.camera.z - before.z) > 0.3, 3000);
  await shot('panned');

  // Zoom: two fingers pinch apart (the phone), or the wheel (the desktop).
  if (touch) {
    await drag([[vw * 0.45, vh * 0.5], [vw * 0.55, vh * 0.5]], [[vw * 0.25, vh * 0.5], [vw * 0.75, vh * 0.5]]);
  } else {
    await page.mouse.move(vw * 0.4, vh * 0.5);
    for (let i = 0; i < 4; i++) { await page.mouse.wheel(0, -120); await frame(); }
  }
  await waitFor(touch ? 'a zoom from a two-finger pinch' : 'a zoom from the wheel',
    s => s.camera && Math.abs(s.camera.size - panned.camera.size) > 0.2, 3000);
  await shot('zoomed');

  // The canvas follows the window: a phone turned upright, and back.
  if (touch) {
    await page.setViewportSize({ width: 390, height: 844 });
    await waitFor('the canvas following an upright phone', s => s.screen[0] === 780 && s.screen[1] === 1688, 5000);
    await sleep(300);
    await shot('upright');
    await page.setViewportSize({ width: vw, height: vh });
    await waitFor('the canvas following the phone turned back', s => s.screen[0] === vw * 2 && s.screen[1] === vh * 2, 5000);
  }

  // A wall from the shop, dragged into place and confirmed: paid for then.
  const metal = (await summary()).metal;
  await pressWidget('InGame/Shop');
  await pressWidget('Shop/Panel_Shop/Scroll View/Building/ShopItem1');
  await waitFor('a wall waiting to be placed', s => s.placing === 'S_Wall', 5000);
  await shot('placing');
  await pressWidget('HUD/InitiationReserve/Confirm');
  const bought = await waitFor('the wall placed and paid for',
    s => s.metal < metal && s.placed.some(a => a.template === 'S_Wall'), 5000);
  await shot('placed');
  // The next wall of a row may wait for its place now: given back, it costs nothing.
  if ((await summary()).placing) {
    const cancel = await locate('HUD/InitiationReserve/Cancle');
    if (cancel) await press(cancel);
  }
  const walls = (await summary()).placed.filter(a => a.template === 'S_Wall').map(a => a.tile.join(','));

  // Save under a name typed on the keyboard, and wait until it is in IndexedDB.
  const writes = (await page.evaluate(() => window.ringhold.persisted())).done;
  // The settings' fullscreen switch (from the menu): the page goes fullscreen, and back.
  const fullscreen = () => page.evaluate(() => !!document.fullscreenElement);
  await pressWidget('InGame/Settings');
  await pressWidget('Menu/Window/Settings');
  await pressWidget('Settings/Window/Fullscreen/Off');
  for (let i = 0; i < 30 && !(await fullscreen()); i++) await sleep(100);
  if (!(await fullscreen())) fail('the fullscreen switch did not make the page fullscreen');
  await shot('fullscreen');
  await pressWidget('Settings/Window/Fullscreen/On');
  for (let i = 0; i < 30 && (await fullscreen()); i++) await sleep(100);
  if (await fullscreen()) fail('the fullscreen switch did not leave fullscreen');
  await pressWidget('Settings/Window/Button_Close');
  await pressWidget('InGame/Settings');
  await pressWidget('Menu/Window/Save');
  await pressWidget('SaveGame/Window/Input');
  await page.keyboard.type(`web${mode}`);
  await frame();
  await shot('save-name');
  await pressWidget('SaveGame/Window/OK');
  const end = Date.now() + 10000;
  for (;;) {
    const p = await page.evaluate(() => window.ringhold.persisted());
    if (p.failed) fail('the save could not be written to IndexedDB');
    if (p.done > writes && !p.busy) break;
    if (Date.now() > end) { await shot('not-saved'); fail('the save never reached IndexedDB'); }
    await sleep(100);
  }
  const saved = await summary();
  await shot('saved');

  // A reload: the save is still there, and loads into the same game.
  await page.reload();
  await waitFor('the lobby after a reload', s => s.scene === 'Lobby' && s.openWindows.includes('Lobby') && !s.openWindows.includes('Loading'));
  await pressWidget('Lobby/Load');
  await where('LoadGame/Window/Export');
  await shot('load-window');

  // Export: the save comes down as a file, the same bytes the game keeps.
  const fileOf = name => page.evaluate(n => {
    const p = '/persist/saves/' + n + '.QSD';
    return FS.analyzePath(p).exists ? Array.from(FS.readFile(p)) : null;
  }, name);
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 10000 }), pressWidget('LoadGame/Window/Export')]);
  if (download.suggestedFilename() !== `web${mode}.QSD`) fail(`the export is named ${download.suggestedFilename()}`);
  const exported = path.join(out, `${mode}-export.QSD`);
  await download.saveAs(exported);
  const kept = await fileOf(`web${mode}`);
  if (!kept || !Buffer.from(kept).equals(fs.readFileSync(exported))) fail('the exported file differs from the save the game keeps');
  await waitFor('the notice of the export', s => s.openWindows.includes('MessageBox'), 5000);
  await shot('exported');
  await pressWidget('MessageBox/Window/BottomLayout/OK');
  await waitFor('the notice closed', s => !s.openWindows.includes('MessageBox'), 5000);

  // Import: a file that is no save is refused with the game's notice and nothing stored.
  const importFile = async (file, what) => {
    const [chooser] = await Promise.all([page.waitForEvent('filechooser', { timeout: 10000 }), pressWidget('LoadGame/Window/Import')]);
    await chooser.setFiles(file);
    await waitFor(`the notice after importing ${what}`, s => s.openWindows.includes('MessageBox'), 5000);
    await shot(`import-${what}`);
    await pressWidget('MessageBox/Window/BottomLayout/OK');
    await waitFor('the notice closed', s => !s.openWindows.includes('MessageBox'), 5000);
  };
  const junk = path.join(out, 'junk.QSD');
  fs.writeFileSync(junk, Buffer.from('not a saved game at all'));
  await importFile(junk, 'junk');
  if (await fileOf('junk')) fail('a file that is no save was imported');
  // A save made by the desktop program comes in as it is, and is listed.
  if (process.env.DESKTOP_SAVE) {
    await importFile(process.env.DESKTOP_SAVE, 'desktop-save');
    const brought = await fileOf(path.basename(process.env.DESKTOP_SAVE, '.QSD'));
    if (!brought || !Buffer.from(brought).equals(fs.readFileSync(process.env.DESKTOP_SAVE)))
      fail('the desktop save was not imported byte for byte');
  }

  const row = await firstRow();
  await shot('load-list');
  await press(row);
  await pressWidget('LoadGame/Window/OK');
  const loaded = await waitFor('the saved game after loading it', s => s.scene === 'World' && 'metal' in s && !s.openWindows.includes('Loading'));
  await sleep(300);
  await shot('loaded');
  if (loaded.metal !== saved.metal) fail(`the loaded game has ${loaded.metal} metal, the saved one ${saved.metal}`);
  const loadedWalls = loaded.placed.filter(a => a.template === 'S_Wall').map(a => a.tile.join(','));
  for (const w of walls) if (!loadedWalls.includes(w)) fail(`the wall on ${w} is missing after loading`);

  // The desktop's save, imported above, plays in the browser: the second row of the list.
  if (!touch && process.env.DESKTOP_SUMMARY) {
    const desktop = JSON.parse(process.env.DESKTOP_SUMMARY);
    await pressWidget('InGame/Settings');
    await pressWidget('Menu/Window/Load');
    const first = await firstRow();
    await press([first[0], first[1] + 45 * vh / 720]);  // rows are 45 units apart
    await shot('load-desktop-save');
    await pressWidget('LoadGame/Window/OK');
    const played = await waitFor('the desktop save loaded in the browser',
      s => s.scene === 'World' && 'metal' in s && !s.openWindows.includes('Loading') && s.engineFrames > loaded.engineFrames + 5 &&
           !s.placed.some(a => a.template === 'S_Wall'), 20000);
    await shot('desktop-save-loaded');
    for (const k of ['metal', 'energy', 'kills', 'stage'])
      if (played[k] !== desktop[k]) fail(`the desktop save plays with ${k} ${played[k]} in the browser, ${desktop[k]} on the desktop`);
  }

  fs.writeFileSync(path.join(out, `${mode}-log.txt`), log.join('\n') + '\n');
  await context.close();
  return { mode, lobbyMs, metalBefore: metal, metalAfter: bought.metal, walls: walls.length,
           camera: [before, panned.camera], savedMetal: saved.metal, world: world.stage };
}

// A pack that cannot be downloaded: the page shows its notice (with the pack named), not a
// blank or half-started game.
async function failedDownload(browser) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.route('**/AssetBundles/WebGL/sounds', route => route.fulfill({ status: 404, body: 'gone' }));
  await page.goto(url);
  const notice = page.locator('#notice');
  await notice.waitFor({ state: 'visible', timeout: 20000 }).catch(() => {});
  const text = (await notice.isVisible()) ? await page.locator('#noticeText').textContent() : '';
  await page.screenshot({ path: path.join(out, 'download-failed.png') });
  await context.close();
  if (!/sounds/.test(text)) fail(`a failed download showed no notice naming it (notice: "${text}")`);
  return { notice: text };
}

(async () => {
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
                '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
  const browser = await chromium.launch({ executablePath: findChromium(), args });
  let status = 0;
  try {
    const r = await failedDownload(browser);
    console.log(`e2e-web: failed download: ok ${JSON.stringify(r)}`);
  } catch (e) {
    status = 1;
    console.error(`e2e-web: failed download: FAILED: ${e instanceof Failure ? e.message : e.stack}`);
  }
  for (const mode of modes) {
    try {
      const r = await run(browser, mode);
      console.log(`e2e-web: ${mode}: ok ${JSON.stringify(r)}`);
    } catch (e) {
      status = 1;
      console.error(`e2e-web: ${mode}: FAILED: ${e instanceof Failure ? e.message : e.stack}`);
    }
  }
  await browser.close();
  process.exit(status);
})();
