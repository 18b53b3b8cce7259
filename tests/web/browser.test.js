'use strict';
// The browser build (build-web/, made by scripts/web.sh) played in Debian's chromium, as a child and a
// parent would meet it: the menu, a tap, a scripted mission, a reload that keeps the progress, and the
// plain message where the page cannot play. Run by scripts/web-test.sh.
//   RS_WEB_LOOP=1   also plays the fire truck's whole loop (both fire missions, about six minutes)
//   RS_WEB_SHOTS=D  writes the screenshots into D (default build-web-test/)
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { repo, serve, launch, openPage, scenario } = require('./harness');

const root = path.join(repo, 'build-web');
const shots = process.env.RS_WEB_SHOTS || path.join(repo, 'build-web-test');
let server, browser, game, scripts;

before(async () => {
  assert.ok(fs.existsSync(path.join(root, 'index.html')), 'build-web/index.html is missing: run scripts/web.sh');
  fs.mkdirSync(shots, { recursive: true });
  scripts = fs.mkdtempSync(path.join(os.tmpdir(), 'rescue-squad-scripts-'));
  server = await serve(root, scripts);
  browser = await launch();
  game = await openPage(browser, 1280, 720);
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  if (scripts) fs.rmSync(scripts, { recursive: true, force: true });
});

test('the menu opens, and a tap on play by pixel reaches the gameplay choice with the sound started', async () => {
  await game.goto(server.url + 'index.html');
  await game.waitForScene(0, 60);
  const firstFrame = await game.page.evaluate(() => new Promise((r) => requestAnimationFrame(() => r(performance.now()))));
  console.log(`# first menu frame ${(firstFrame / 1000).toFixed(2)} s after the page was asked for`);
  // The play button shows after its entrance; it sits at the bottom's middle of a 1280 x 720 window.
  await new Promise((r) => setTimeout(r, 2500));
  await game.page.screenshot({ path: path.join(shots, 'menu-1280x720.png') });
  await game.page.touchscreen.tap(640, 583);
  await game.waitForScene(18, 10);
  const sound = await game.page.evaluate(() => window.rescueSquadSound());
  assert.ok(sound.length > 0 && sound.every((s) => s === 'running'), `the sound after the tap: ${sound}`);
});

test('the fire truck\'s first assembly plays through ?script=', async () => {
  await game.goto(server.url + 'index.html' + scenario('workshop_fire_truck_assembly.txt', scripts));
  assert.strictEqual(await game.waitForScript(240), 'passed');
  await game.waitStored(20);
});

test('a reload keeps what was stored, in IndexedDB', async () => {
  await game.goto(server.url + 'index.html');
  await game.waitForScene(0, 60);
  await game.page.reload();
  game.lines = [];
  game.trace = [];
  await game.waitForScene(0, 60);
  const settings = await game.readData('settings.txt');
  assert.match(settings || '', /^firstassem=1 /m, `settings.txt after the reload:\n${settings}`);
  const events = await game.readData('events.jsonl');
  assert.match(events || '', /"Mode_Selection"/, 'the analytics file after the reload');
  // The game itself reads it back as it starts.
  fs.writeFileSync(path.join(scripts, 'kept.txt'), 'expect pref firstassem 1\nexpect pref A1 1\n');
  await game.goto(server.url + 'index.html?script=t/kept.txt');
  assert.strictEqual(await game.waitForScript(60), 'passed');
});

test('a script that does not parse fails, naming its line', async () => {
  fs.writeFileSync(path.join(scripts, 'bad.txt'), 'wait 1\nfly to the moon\n');
  await game.goto(server.url + 'index.html?script=t/bad.txt');
  assert.match(await game.waitForScript(60), /^failed: .*bad\.txt.*line 2/);
  fs.writeFileSync(path.join(scripts, 'fails.txt'), 'expect scene 5\n');
  await game.goto(server.url + 'index.html?script=t/fails.txt');
  assert.match(await game.waitForScript(60), /^failed: .*fails\.txt line 1: scene 0 is open/);
  await game.goto(server.url + 'index.html?script=t/no-such-script.txt');
  assert.match(await game.waitForScript(30), /^failed: cannot fetch the script .*404/);
});

test('missing or damaged data gives the page\'s plain message, not a blank page', async () => {
  for (const [folder, says] of [['missing-data', /could not be loaded/], ['damaged-data', /could not start/]]) {
    await game.goto(server.url + folder + '/index.html');
    let message = null;
    for (let i = 0; i < 600 && message === null; i++) {
      await new Promise((r) => setTimeout(r, 100));
      message = await game.message();
    }
    assert.match(message || '(no message)', says, folder);
    await game.page.screenshot({ path: path.join(shots, `${folder}.png`) });
  }
});

test('the fire truck\'s whole loop plays through ?script=, and a reload still has HouseComplete',
     { skip: process.env.RS_WEB_LOOP !== '1' && 'RS_WEB_LOOP=1 plays it' }, async () => {
  const loop = await launch();
  try {
    const page = await openPage(loop, 1280, 720);
    await page.goto(server.url + 'index.html' + scenario('fire_truck_loop.txt', scripts));
    assert.strictEqual(await page.waitForScript(1500), 'passed');
    await page.waitStored(20);
    await page.goto(server.url + 'index.html');
    await page.waitForScene(0, 60);
    await page.page.reload();
    page.trace = [];
    await page.waitForScene(0, 60);
    assert.match((await page.readData('settings.txt')) || '', /^HouseComplete=1 /m);
  } finally {
    await loop.close();
  }
});
