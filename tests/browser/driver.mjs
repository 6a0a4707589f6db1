// SPDX-License-Identifier: GPL-3.0-or-later
// Drives Debian's Chromium through the DevTools protocol for the tests, the benchmark and the
// screenshots of the browser share. Reads one JSON command per line on standard input and
// answers each with one JSON line on standard output: {"ok":true,...} or {"ok":false,"error":...}.
// Nothing is downloaded: the browser is the system's, started without any background traffic.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import puppeteer from 'puppeteer-core';

const executablePath = process.env.KESTROVA_CHROMIUM || '/usr/bin/chromium';
const profile = mkdtempSync(join(tmpdir(), 'kestrova-chromium-'));
let browser;
let browserSession;
let downloadFolder;
const pages = new Map();
const downloads = new Map(); // guid: {state, file}

async function launch({ downloadFolder: folder }) {
  downloadFolder = folder;
  browser = await puppeteer.launch({
    executablePath,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-features=DownloadBubble,DownloadBubbleV2'],
  });
  const session = await browser.target().createCDPSession();
  browserSession = session;
  session.on('Browser.downloadWillBegin', (event) => {
    downloads.set(event.guid, { state: 'inProgress', file: event.suggestedFilename });
  });
  session.on('Browser.downloadProgress', (event) => {
    const download = downloads.get(event.guid);
    if (download) download.state = event.state;
  });
  return { version: await browser.version() };
}

// A page of its own in a new context, so it starts without cookies; it asks for the languages
// given, as a browser set to them does.
async function open({
  name, url, width = 1280, height = 800, mobile = false, acceptLanguage = 'en-US,en;q=0.9',
}) {
  const context = await browser.createBrowserContext();
  await browserSession.send('Browser.setDownloadBehavior', {
    behavior: 'allow', downloadPath: downloadFolder, eventsEnabled: true,
    browserContextId: context.id,
  });
  const page = await context.newPage();
  await page.setViewport({
    width, height, deviceScaleFactor: mobile ? 2 : 1, isMobile: mobile, hasTouch: mobile,
  });
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  pages.set(name, { page, context, errors });
  await page.setExtraHTTPHeaders({ 'Accept-Language': acceptLanguage });
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  return {};
}

function pageNamed(name) {
  const entry = pages.get(name);
  if (!entry) throw new Error(`no page ${name}`);
  return entry.page;
}

async function waitVisible({ name, selector, timeout = 30000 }) {
  await pageNamed(name).waitForSelector(selector, { visible: true, timeout });
  return {};
}

async function text({ name, selector }) {
  return { text: await pageNamed(name).$eval(selector, (node) => node.textContent) };
}

async function click({ name, selector }) {
  await pageNamed(name).click(selector);
  return {};
}

async function status({ name, path, method = 'GET' }) {
  return {
    status: await pageNamed(name).evaluate(
      async (target, verb) => (await fetch(target, { method: verb })).status, path, method),
  };
}

// Clicks "Download all" and waits until that many downloads have finished.
async function downloadAll({ name, count, timeout = 300000 }) {
  const before = downloads.size;
  const started = Date.now();
  await pageNamed(name).click('#download-all');
  for (;;) {
    const mine = [...downloads.values()].slice(before);
    if (mine.length >= count && mine.every((download) => download.state !== 'inProgress')) {
      return { downloads: mine };
    }
    if (Date.now() - started > timeout) throw new Error(`downloads: ${JSON.stringify(mine)}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Waits until the rows after the first `before` of the upload list have settled; those rows
// as shown.
async function settledRows(page, before, count, timeout) {
  await page.waitForFunction(
    (skip, wanted) => {
      const rows = [...document.querySelectorAll('#upload-list li')].slice(skip);
      return rows.length === wanted &&
        rows.every((row) => row.dataset.state === 'stored' || row.dataset.state === 'failed');
    },
    { timeout, polling: 50 }, before, count);
  const rows = await page.$$eval('#upload-list li', (items) => items.map((row) => ({
    name: row.querySelector('.name').textContent,
    state: row.dataset.state,
    status: row.querySelector('.status').textContent,
    sha256: row.dataset.sha256 || '',
  })));
  return { rows: rows.slice(before) };
}

const uploadRowCount = (page) => page.$$eval('#upload-list li', (rows) => rows.length);

// Picks the files on the page, then waits until every row has settled; the rows as shown.
async function upload({ name, files, timeout = 300000 }) {
  const page = pageNamed(name);
  const before = await uploadRowCount(page);
  const input = await page.$('#picker');
  await input.uploadFile(...files);
  return settledRows(page, before, files.length, timeout);
}

// Types the text into the page's text box and sends it; its row once settled.
async function sendText({ name, text, timeout = 60000 }) {
  const page = pageNamed(name);
  const before = await uploadRowCount(page);
  await page.focus('#text-box');
  await page.keyboard.sendCharacter(text);
  await page.click('#send-text');
  return settledRows(page, before, 1, timeout);
}

// Shows an offered file's text, copies it with the page's button; the text as shown, what the
// page said, and what the clipboard then holds.
async function copyText({ name, fileId, timeout = 30000 }) {
  const page = pageNamed(name);
  const row = `#file-list li[data-file-id="${fileId}"]`;
  await page.click(`${row} .show-text`);
  await page.waitForSelector(`${row} .text-shown`, { timeout });
  const shown = await page.$eval(`${row} .text-shown`, (node) => node.textContent);
  await pages.get(name).context.overridePermissions(new URL(page.url()).origin,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await page.click(`${row} .copy`);
  await page.waitForFunction((selector) => document.querySelector(selector).textContent !== '',
    { timeout }, `${row} .text-actions .status`);
  return {
    text: shown,
    status: await page.$eval(`${row} .text-actions .status`, (node) => node.textContent),
    clipboard: await page.evaluate(() => navigator.clipboard.readText()),
  };
}

async function evaluate({ name, expression }) {
  return { value: await pageNamed(name).evaluate(expression) };
}

async function screenshot({ name, path, fullPage = true }) {
  await pageNamed(name).screenshot({ path, fullPage });
  return {};
}

async function errors({ name }) {
  return { errors: pages.get(name).errors };
}

async function closePage({ name }) {
  const entry = pages.get(name);
  pages.delete(name);
  await entry.context.close();
  return {};
}

const commands = {
  launch, open, waitVisible, text, click, status, downloadAll, upload, sendText, copyText, evaluate,
  screenshot, errors, closePage,
};

async function shutDown() {
  if (browser) await browser.close().catch(() => {});
  rmSync(profile, { recursive: true, force: true });
}

const lines = createInterface({ input: process.stdin });
for await (const line of lines) {
  if (!line.trim()) continue;
  let answer;
  try {
    const command = JSON.parse(line);
    const run = commands[command.cmd];
    if (!run) throw new Error(`unknown command ${command.cmd}`);
    answer = { ok: true, ...(await run(command)) };
  } catch (error) {
    answer = { ok: false, error: String(error && error.stack ? error.stack : error) };
  }
  process.stdout.write(`${JSON.stringify(answer)}\n`);
}
await shutDown();
