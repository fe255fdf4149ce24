// The web build in the system's headless Chromium, played with touch events
// as on a phone: through the title and a new slot into stage 1, a detour
// through a coin, then the solver's taps to the clear; the clear and the
// coin must survive a reload and a page closed at once, the stage must look
// as the desktop driver draws it, a second finger must work while the first
// is down, no touch may also count as a mouse press, and the page must
// start offline once it has been visited.
//
//   node --test web_test.js   with PETA_WEB_SITE (the built site folder),
//   PETA_RELAY (the desktop program), PETA_SOLVER and PETA_WEB_OUT set.
"use strict";
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { after, before, test } = require("node:test");
const { PNG } = require("pngjs");
const { startServer } = require("../serve.js");
const { SEED, GamePage, PHONE, DESIGN_WIDTH, DESIGN_HEIGHT, launchBrowser, solverTaps, desktopRun } =
  require("./game_driver.js");

function setting(name) {
  const value = process.env[name];
  if (!value) throw new Error(name + " is not set");
  return value;
}

const site = setting("PETA_WEB_SITE");
const relay = setting("PETA_RELAY");
const solver = setting("PETA_SOLVER");
const out = setting("PETA_WEB_OUT");

// Title START, the first (empty) slot, NORMAL STAGE, stage 1.
const ROUTE = [
  { scene: "SceneSaveList", x: 320, y: 576 },
  { scene: "SceneHome", x: 250, y: 590 },
  { scene: "SceneStgNormal", x: 320, y: 542 },
  { scene: "SceneGameFirst1", x: 163, y: 629 },
];
// Two front-right arcs take Peta over the coin at (7, 2); the solver clears
// the stage from there.
const RFRONT = { name: "RFront", x: 320, y: 160 };
const RESTING = { x: 110, y: 250 };  // the coin counter: nothing to press there

let server;
let url;
let browser;
let taps;
let expected;

before(async () => {
  if (!fs.existsSync(path.join(site, "index.wasm"))) {
    throw new Error("no web build in " + site + ": run `make web`");
  }
  fs.mkdirSync(out, { recursive: true });
  taps = [RFRONT, RFRONT, ...solverTaps(solver, ["--script", "1", "--start", "hero=7,2 dir=2 rocks="])];
  expected = desktopRun(relay, ROUTE, taps, path.join(out, "desktop_stage1.png"));
  assert.equal(expected.after.at(-1).status, 2, "the desktop driver clears stage 1 with these taps");
  await new Promise((resolve) => {
    server = startServer(site, 0, (port) => {
      url = `http://127.0.0.1:${port}/?seed=${SEED}`;
      resolve();
    });
  });
  browser = await launchBrowser();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

async function throughTitleIntoStage1(game) {
  await game.waitForScene("SceneTitle");
  for (const step of ROUTE) {
    await game.tap(step.x, step.y);
    await game.waitForScene(step.scene);
  }
  await game.waitFor("stage 1 playing", (d) => d.status === 1);
}

// Plays the taps, each awaited to the state the desktop driver reached.
async function playTaps(game, list, firstIndex = 0) {
  for (let i = firstIndex; i < list.length; i++) {
    await game.tap(list[i].x, list[i].y);
    await waitForState(game, i);
  }
}

async function waitForState(game, i) {
  const want = expected.after[i];
  await game.waitFor(`move ${i + 1} (${taps[i].name}) to end at ${JSON.stringify(want.hero)}`,
                     (d) => JSON.stringify(d.hero) === JSON.stringify(want.hero) && d.dir === want.dir &&
                            d.status === want.status);
  await game.waitGameTime(500);  // the longest step, an arc, has ended
}

function savedSlot(text) {
  const coins = /(?:^|\n)COIN\t(\d*)\n/.exec(text);
  const clears = /(?:^|\n)stg_f_1:C\t(\d*)\n/.exec(text);
  return { coins: coins ? Number(coins[1] || 0) : 0, clears: clears ? Number(clears[1] || 0) : 0 };
}

async function saveCopied(game) {
  await game.page.waitForFunction(() => Module.peta_saveSync && !Module.peta_saveSync.syncing, { timeout: 30000 });
}

// The picture on the page, letterboxed at its own scale, sampled at the
// centre of every design pixel, against the desktop driver's 640 x 960 shot:
// the share of pixels that differ clearly (the torches flicker, so a few do).
function differingShare(pageShot, desktopShot) {
  const scale = Math.min(pageShot.width / DESIGN_WIDTH, pageShot.height / DESIGN_HEIGHT);
  const left = (pageShot.width - DESIGN_WIDTH * scale) / 2;
  const top = (pageShot.height - DESIGN_HEIGHT * scale) / 2;
  let differing = 0;
  for (let y = 0; y < DESIGN_HEIGHT; y++) {
    for (let x = 0; x < DESIGN_WIDTH; x++) {
      const px = Math.floor(left + (x + 0.5) * scale);
      const py = Math.floor(top + (y + 0.5) * scale);
      const a = (py * pageShot.width + px) * 4;
      const b = (y * DESIGN_WIDTH + x) * 4;
      let worst = 0;
      for (let c = 0; c < 3; c++) worst = Math.max(worst, Math.abs(pageShot.data[a + c] - desktopShot.data[b + c]));
      if (worst > 40) differing++;
    }
  }
  return differing / (DESIGN_WIDTH * DESIGN_HEIGHT);
}

test("a phone plays into stage 1 by touch, clears it, and the clear and coins survive a reload", async () => {
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, url);
  await game.page.screenshot({ path: path.join(out, "web_loading.png") });
  await game.waitForScene("SceneTitle");
  await game.waitGameTime(500);
  await game.page.screenshot({ path: path.join(out, "web_title.png") });
  await throughTitleIntoStage1(game);
  // The game's sound device is the page's audio, running once it is touched
  // (this headless browser lets audio start before a touch, so only the
  // "after" can be seen here).
  await game.page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext &&
                                        Module.SDL2.audioContext.state === "running", { timeout: 10000 });

  // The same frame as the desktop driver's shot: the stage at rest.
  await game.waitGameTime(1000);
  const shotPath = path.join(out, "web_stage1.png");
  await game.page.screenshot({ path: shotPath });
  const share = differingShare(PNG.sync.read(fs.readFileSync(shotPath)),
                               PNG.sync.read(fs.readFileSync(path.join(out, "desktop_stage1.png"))));
  assert.ok(share < 0.01, `${(share * 100).toFixed(2)} % of the stage's pixels differ from the desktop's`);

  // A second finger on the pad while the first rests on the coin counter.
  const first = { ...game.toPage(RESTING.x, RESTING.y), id: 7 };
  const second = { ...game.toPage(taps[0].x, taps[0].y), id: 8 };
  await game.touchEvent("touchStart", [first]);
  await game.waitGameTime(60);
  await game.touchEvent("touchStart", [first, second]);
  game.touches += 2;
  await game.waitGameTime(60);
  assert.equal((await game.counts()).down, 2, "both fingers are down");
  // The second finger lifts alone (a touch end naming it); the first stays.
  await game.touchEvent("touchEnd", [second]);
  await waitForState(game, 0);
  assert.equal((await game.counts()).down, 1, "the first finger is still down");
  assert.equal((await game.dump()).key, 0, "the arrow is no longer held");
  await game.touchEvent("touchEnd", []);
  await game.waitGameTime(60);
  assert.equal((await game.counts()).down, 0, "no finger is left down");

  await playTaps(game, taps, 1);
  await game.waitFor("the clear", (d) => d.status === 2);
  await game.waitGameTime(2500);  // the result buttons are shown
  await game.page.screenshot({ path: path.join(out, "web_clear.png") });
  const saved = savedSlot(await game.store("SAV_000"));
  assert.equal(saved.clears, 1, "stage 1 is stored as cleared once");
  assert.ok(saved.coins >= 1, "the coin on the way is stored");

  const counts = await game.counts();
  assert.equal(counts.fingers, game.touches, "every finger reached the game once");
  assert.equal(counts.mouse, 0, "no touch also counted as a mouse press");

  await saveCopied(game);
  await game.page.reload();
  await game.waitStarted();
  assert.deepEqual(savedSlot(await game.store("SAV_000")), saved, "the slot after a reload");

  // Once visited, the page starts without the network (its service worker).
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  await game.page.setOfflineMode(true);
  await game.page.reload();
  await game.waitStarted();
  await game.waitForScene("SceneTitle");
  assert.deepEqual(savedSlot(await game.store("SAV_000")), saved, "the slot offline");
  await context.close();
});

test("a page closed right after a clear keeps it", async () => {
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, url);
  await throughTitleIntoStage1(game);
  await playTaps(game, taps);
  await game.waitFor("the clear", (d) => d.status === 2);
  await game.page.close();

  const again = await GamePage.open(context, url);
  const saved = savedSlot(await again.store("SAV_000"));
  assert.equal(saved.clears, 1, "stage 1 is still cleared");
  assert.ok(saved.coins >= 1, "the coin is still there");
  await context.close();
});

// The share of a row of the page's picture, left to right, that is not black.
function litShare(shot, y, fromX, toX) {
  let lit = 0;
  for (let x = fromX; x < toX; x++) {
    const i = (y * shot.width + x) * 4;
    if (shot.data[i] + shot.data[i + 1] + shot.data[i + 2] > 30) lit++;
  }
  return lit / (toX - fromX);
}

test("a phone turned on its side shows the whole picture between black bars", async () => {
  const context = await browser.createBrowserContext();
  const game = await GamePage.open(context, url);
  await game.waitForScene("SceneTitle");
  const sideways = { ...PHONE, width: PHONE.height, height: PHONE.width };
  await game.page.setViewport(sideways);
  game.viewport = sideways;
  await game.waitGameTime(500);
  const shotPath = path.join(out, "web_title_landscape.png");
  await game.page.screenshot({ path: shotPath });
  const shot = PNG.sync.read(fs.readFileSync(shotPath));
  assert.equal(shot.width, sideways.width * sideways.deviceScaleFactor, "the page is landscape");
  // The picture is as tall as the page: 640 x 960 scaled to its height.
  const pictureWidth = Math.round((shot.height * DESIGN_WIDTH) / DESIGN_HEIGHT);
  const left = Math.round((shot.width - pictureWidth) / 2);
  const middle = Math.round(shot.height / 2);
  assert.ok(litShare(shot, middle, 0, left - 2) < 0.01, "the bar on the left is black");
  assert.ok(litShare(shot, middle, left + pictureWidth + 2, shot.width) < 0.01, "the bar on the right is black");
  assert.ok(litShare(shot, middle, left + 2, left + pictureWidth - 2) > 0.9, "the picture fills the middle");
  // Taps still land on the title's buttons at the new scale.
  await game.tap(ROUTE[0].x, ROUTE[0].y);
  await game.waitForScene(ROUTE[0].scene);
  await context.close();
});
