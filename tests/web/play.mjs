// Plays the browser build in headless Chromium as a phone would: a phone-sized touch screen, the page
// opened, the battle started with a tap, the stick held for two seconds. Checks what the page
// reports about itself (the hero moved, zombies came, frames kept their pace, the page was ready in
// time) and that the preferences survive a reload; keeps screenshots.
//   node --experimental-websocket tests/web/play.mjs --site build/web/site --out build/web/test
// Debian's chromium is driven over its DevTools protocol; the page is served on the loopback only.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const AIMS = { readyMs: 5000, frameMs: 1000 / 30 };
// A phone in portrait: the size and scale of a common 6.4" screen.
const PHONE = { width: 412, height: 915, deviceScaleFactor: 2, mobile: true };

const args = Object.fromEntries(process.argv.slice(2).reduce((pairs, a, i, all) =>
  a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs, []));
const site = args.site ?? 'build/web/site';
const out = args.out ?? 'build/web/test';
const chromiumPath = args.chromium ?? '/usr/bin/chromium';
mkdirSync(out, { recursive: true });

const failures = [];
const passes = [];
function check(name, ok, detail) {
  (ok ? passes : failures).push(name);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}: ${detail}`);
}
function aim(name, met, detail) {
  console.log(`${met ? 'aim met   ' : 'aim missed'} ${name}: ${detail}`);
}
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/// Starts a program and resolves with the first line of its output that `pattern` matches.
function startAndWaitFor(command, argv, pattern, stream, env = process.env) {
  const child = spawn(command, argv, { stdio: ['ignore', 'pipe', 'pipe'], env });
  return new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error(`${command} said nothing matching ${pattern}`)), 30000);
    child[stream].on('data', (chunk) => {
      text += chunk;
      const m = text.match(pattern);
      if (m) {
        clearTimeout(timer);
        resolve({ child, match: m });
      }
    });
    child.on('exit', (code) => reject(new Error(`${command} ended (${code}): ${text.slice(-2000)}`)));
  });
}

/// A DevTools connection: send(method, params, session) answers with the result.
async function connect(url) {
  const socket = new WebSocket(url);
  await new Promise((resolve, reject) => { socket.onopen = resolve; socket.onerror = reject; });
  let next = 1;
  const waiting = new Map();
  const listeners = [];
  socket.onmessage = (event) => {
    const message = JSON.parse(event.data);
    if (message.id && waiting.has(message.id)) {
      const { resolve, reject } = waiting.get(message.id);
      waiting.delete(message.id);
      if (message.error) reject(new Error(JSON.stringify(message.error)));
      else resolve(message.result);
    } else if (message.method) {
      for (const l of listeners) l(message);
    }
  };
  return {
    send(method, params = {}, sessionId) {
      const id = next++;
      socket.send(JSON.stringify({ id, method, params, ...(sessionId ? { sessionId } : {}) }));
      return new Promise((resolve, reject) => waiting.set(id, { resolve, reject }));
    },
    on(listener) { listeners.push(listener); },
    close() { socket.close(); },
  };
}

const server = await startAndWaitFor('python3', ['tests/web/serve.py', '--directory', site, '--bind', '127.0.0.1',
  '--port', '0', '--quiet'], /http:\/\/127\.0\.0\.1:\d+\//, 'stdout');
const pageUrl = server.match[0];
const profile = mkdtempSync(join(tmpdir(), 'wavebreak-chromium-'));
const browser = await startAndWaitFor(chromiumPath, ['--headless=new', '--no-sandbox', '--no-first-run',
  '--no-default-browser-check', `--user-data-dir=${profile}`, '--remote-debugging-port=0',
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
  '--autoplay-policy=no-user-gesture-required', '--disable-background-timer-throttling',
  '--disable-renderer-backgrounding', 'about:blank'], /DevTools listening on (ws:\/\/\S+)/, 'stderr',
  // Chromium keeps its certificates and caches in the home folder: the throwaway profile is its home.
  { ...process.env, HOME: profile, XDG_CONFIG_HOME: join(profile, 'config'), XDG_CACHE_HOME: join(profile, 'cache'),
    XDG_DATA_HOME: join(profile, 'data'), XDG_STATE_HOME: join(profile, 'state') });

let exitCode = 1;
try {
  const cdp = await connect(browser.match[1]);
  const { targetId } = await cdp.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await cdp.send('Target.attachToTarget', { targetId, flatten: true });
  const send = (method, params) => cdp.send(method, params, sessionId);
  const logs = [];
  cdp.on((m) => {
    if (m.sessionId !== sessionId) return;
    if (m.method === 'Runtime.consoleAPICalled')
      logs.push(m.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
    if (m.method === 'Runtime.exceptionThrown')
      logs.push('exception: ' + (m.params.exceptionDetails.exception?.description ?? m.params.exceptionDetails.text));
  });
  await send('Runtime.enable');
  await send('Page.enable');
  await send('Emulation.setDeviceMetricsOverride', PHONE);
  await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

  const evaluate = async (expression) => {
    const { result, exceptionDetails } = await send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  };
  const report = () => evaluate('typeof wavebreakReport === "function" && Module._wb_page_report ? wavebreakReport() : null');
  const waitFor = async (what, test, timeoutMs) => {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const r = await report().catch(() => null);
      if (r && test(r)) return r;
      if (Date.now() > until) throw new Error(`the page never reported ${what}; last report ${JSON.stringify(r)}; log:\n${logs.slice(-30).join('\n')}`);
      await sleep(100);
    }
  };
  const screenshot = async (name) => {
    const { data } = await send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(join(out, name), Buffer.from(data, 'base64'));
  };
  const touch = (type, points) => send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })) });
  const tap = async (x, y) => {
    await touch('touchStart', [[x, y]]);
    await sleep(80);
    await touch('touchEnd', []);
  };
  // The interface is laid out on the screen's share: buttons are found by where the game's layout
  // puts them, as fractions of the page from its top-left.
  const at = (fx, fy) => [PHONE.width * fx, PHONE.height * fy];

  const opened = Date.now();
  await send('Page.navigate', { url: pageUrl });
  const ready = await waitFor('its first frame', (r) => r.frames > 0, 60000);
  const readyMs = Date.now() - opened;
  check('interactive in time', readyMs < AIMS.readyMs, `first frame ${readyMs} ms after opening (aim ${AIMS.readyMs})`);
  await sleep(1000);
  await screenshot('1-consent.png');
  // First run: the consent dialog; its first button says yes.
  await tap(...at(0.5, 0.587));
  await sleep(2500);
  await screenshot('2-menu.png');
  await tap(...at(0.5, 0.656));
  await sleep(1500);
  // The first battle explains the stick; a touch starts it.
  await tap(...at(0.5, 0.8));
  const started = await waitFor('a battle with its hero', (r) => r.battle && r.hero, 15000);

  // The stick: a press anywhere, dragged up and held there.
  const [x, y] = at(0.5, 0.75);
  await touch('touchStart', [[x, y]]);
  for (let step = 1; step <= 5; ++step) {
    await sleep(30);
    await touch('touchMove', [[x, y - 18 * step]]);
  }
  await sleep(2000);
  const held = await report();
  await screenshot('3-battle.png');
  await touch('touchEnd', []);
  const moved = Math.hypot(held.hero[0] - started.hero[0], held.hero[1] - started.hero[1]);
  check('the hero moved', moved > 1, `${moved.toFixed(2)} m from [${started.hero}] to [${held.hero}] in 2 s of the stick`);
  check('frames kept their pace', held.frameMs.mean < AIMS.frameMs,
    `mean ${held.frameMs.mean} ms, p95 ${held.frameMs.p95} ms (game's own work ${held.cpuMs.mean} ms; aim ${AIMS.frameMs.toFixed(1)} ms)`);
  const horde = await waitFor('zombies', (r) => r.enemies > 0, 20000).catch(() => held);
  check('zombies came', horde.enemies > 0, `${horde.enemies} living`);
  await screenshot('4-zombies.png');

  const prefsFile = '/persist/config/wavebreak/prefs.json';
  const readPrefs = () => evaluate(`(() => { try { return Module.FS.readFile('${prefsFile}', {encoding: 'utf8'}); } catch (e) { return null; } })()`);

  // A hidden page (another tab, the phone's home screen) pauses the game and keeps the player's
  // window and volumes; shown again, it goes on.
  const setHidden = (hidden) => evaluate(`(() => {
    Object.defineProperty(document, 'hidden', { value: ${hidden}, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: '${hidden ? 'hidden' : 'visible'}', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  })()`);
  await setHidden(true);
  await sleep(400);
  const hidden = await report();
  await sleep(600);
  const stillHidden = await report();
  const keptOnHiding = await readPrefs();
  check('a hidden page pauses', hidden.paused && stillHidden.frames === hidden.frames,
    `paused ${hidden.paused}, frames ${hidden.frames} then ${stillHidden.frames} while hidden`);
  check('hiding keeps the settings', keptOnHiding !== null && keptOnHiding.includes('volume_master'),
    `preferences then: ${JSON.stringify(keptOnHiding)}`);
  await setHidden(false);
  await sleep(600);
  const shown = await report();
  check('a page shown again goes on', !shown.paused && shown.frames > stillHidden.frames,
    `paused ${shown.paused}, frames ${stillHidden.frames} then ${shown.frames}`);

  // The consent answer is a preference: after a reload the dialog must not come back.
  const before = await readPrefs();
  await send('Page.reload', {});
  await waitFor('its first frame after the reload', (r) => r.frames > 0, 60000);
  await sleep(2500);
  const after = await readPrefs();
  await screenshot('5-reloaded.png');
  check('preferences survive a reload', before !== null && before.includes('ads_consent') && after === before,
    `before: ${JSON.stringify(before)}, after: ${JSON.stringify(after)}`);

  // The pace in a crowd: the horde's waves bring 160 zombies a second (the same menu, the same tap on
  // Start); frames are counted for two seconds from the moment 200 are alive.
  await send('Page.navigate', { url: pageUrl + '?--data-dir=/datasets/horde' });
  await waitFor('its first frame in the horde', (r) => r.frames > 0, 60000);
  await sleep(2500);
  await tap(...at(0.5, 0.656));
  const crowd = await waitFor('200 zombies', (r) => r.enemies >= 200, 60000);
  const from = Date.now();
  await sleep(2000);
  const later = await report();
  const fps = (later.frames - crowd.frames) * 1000 / (Date.now() - from);
  await screenshot('6-horde.png');
  // Software WebGL shares this machine's cores with whatever else runs, so the crowd's pace is
  // reported against its aim rather than failed on.
  aim('200 zombies at 30 frames a second', fps >= 1000 / AIMS.frameMs,
    `${fps.toFixed(1)} frames a second with ${crowd.enemies} to ${later.enemies} zombies (frame ${later.frameMs.mean} ms, game's own work ${later.cpuMs.mean} ms)`);
  exitCode = 0;
} catch (error) {
  console.error(`FAIL the browser test stopped: ${error.message}`);
  failures.push('stopped');
} finally {
  const ended = new Promise((done) => browser.child.once('exit', done));
  browser.child.kill();
  server.child.kill();
  await ended;
  rmSync(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
}
console.log(`${passes.length} passed, ${failures.length} failed`);
process.exit(failures.length === 0 && exitCode === 0 ? 0 : 1);
