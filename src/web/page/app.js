// SPDX-License-Identifier: GPL-3.0-or-later
// The share's page. Every text that comes from the computer or from a file is set with
// textContent, never parsed as markup. The page's own texts come translated from texts.json,
// in the language of the page's lang attribute, which numbers follow too.
'use strict';

const byId = (id) => document.getElementById(id);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const language = document.documentElement.lang || 'en';
const sizeFormat = new Intl.NumberFormat(language, {
  minimumFractionDigits: 1, maximumFractionDigits: 1,
});
const percentFormat = new Intl.NumberFormat(language, { style: 'percent' });

let texts = {};
let deviceName = '';
let maxUploads = 3;
let runningUploads = 0;
const waitingBatches = [];

// A text of the page with its %1, %2 … filled in.
function t(key, ...values) {
  return (texts[key] ?? key).replace(/%(\d)/g, (match, n) => values[n - 1] ?? match);
}

function element(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

function formatBytes(bytes) {
  const units = ['B', 'KB', 'MB', 'GB', 'TB'];
  let value = bytes;
  let unit = 0;
  while (value >= 1024 && unit < units.length - 1) {
    value /= 1024;
    unit += 1;
  }
  return unit === 0 ? `${bytes} B` : `${sizeFormat.format(value)} ${units[unit]}`;
}

function show(view) {
  for (const id of ['waiting', 'refused', 'shared']) byId(id).hidden = id !== view;
}

function setDevice(name) {
  if (name) {
    deviceName = name;
    byId('device-line').textContent = t('sharedBy', name);
    document.title = `${name} · Kestrova`;
  }
  const shown = deviceName || t('theComputer');
  fillIn('waiting-line', 'waitingLine', element('strong', '', shown), 'waiting-device');
  fillIn('downloads-title', 'filesFrom', element('span', '', shown), 'from-device');
  fillIn('uploads-title', 'sendFilesTo', element('span', '', shown), 'to-device');
}

// Puts the node where the text has its %1, wherever the language places it.
function fillIn(id, key, node, nodeId) {
  const [before, after = ''] = t(key).split('%1');
  node.id = nodeId;
  byId(id).replaceChildren(before, node, after);
}

async function readJson(response) {
  try {
    return await response.json();
  } catch {
    return {};
  }
}

function refuse(title, line) {
  byId('refused-title').textContent = title;
  byId('refused-line').textContent = line;
  show('refused');
}

// Waits while the computer's user decides; a browser already let in is told so at once.
async function knock() {
  show('waiting');
  for (;;) {
    let response;
    try {
      response = await fetch('/api/session', { method: 'POST' });
    } catch {
      return refuse(t('unreachableTitle'), t('unreachableLine'));
    }
    const session = await readJson(response);
    setDevice(session.device);
    if (session.state === 'accepted') return loadFiles();
    if (session.state !== 'busy') {
      return refuse(t('notLetIn'), t('declinedLine', deviceName || t('theComputer')));
    }
    await sleep(1500);
  }
}

async function loadFiles() {
  const response = await fetch('/api/files');
  if (response.status === 403) return knock();
  const list = await readJson(response);
  setDevice(list.device);
  maxUploads = list.maxUploads || maxUploads;
  renderFiles(list.files || []);
  show('shared');
}

function fileIcon() {
  const icon = element('span', 'icon');
  icon.setAttribute('aria-hidden', 'true');
  const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
  svg.setAttribute('viewBox', '0 0 24 24');
  svg.setAttribute('width', '20');
  svg.setAttribute('height', '20');
  const path = document.createElementNS('http://www.w3.org/2000/svg', 'path');
  path.setAttribute('d', 'M14 3H7a2 2 0 0 0-2 2v14a2 2 0 0 0 2 2h10a2 2 0 0 0 2-2V8zm0 0v5h5');
  path.setAttribute('fill', 'none');
  path.setAttribute('stroke', 'currentColor');
  path.setAttribute('stroke-width', '2');
  path.setAttribute('stroke-linejoin', 'round');
  svg.append(path);
  icon.append(svg);
  return icon;
}

function renderFiles(files) {
  const list = byId('file-list');
  list.replaceChildren();
  byId('no-files').hidden = files.length > 0;
  byId('download-all').disabled = files.length === 0;
  for (const file of files) {
    const row = element('li', 'row');
    row.dataset.fileId = file.id;
    const text = element('div');
    text.append(element('div', 'name', file.name),
      element('div', 'meta', `${formatBytes(file.size)} \u2022 ${file.type || t('file')}`));
    const url = `/api/files/${encodeURIComponent(file.id)}`;
    const link = element('a', 'button plain', t('download'));
    link.href = url;
    link.download = '';
    link.setAttribute('aria-label', t('downloadNamed', file.name));
    const action = element('div', 'action');
    action.append(link);
    row.append(fileIcon(), text, action);
    if (file.text) {
      const show = element('button', 'button plain show-text', t('showText'));
      show.type = 'button';
      show.addEventListener('click', () => showText(row, url, show));
      action.prepend(show);
    }
    list.append(row);
  }
}

// The clipboard API needs a secure context; on plain http the text is selected and copied the
// old way, which needs the click that got here.
async function copy(node, status) {
  try {
    if (!window.isSecureContext || !navigator.clipboard) throw new Error('no clipboard');
    await navigator.clipboard.writeText(node.textContent);
  } catch {
    const selection = window.getSelection();
    const range = document.createRange();
    range.selectNodeContents(node);
    selection.removeAllRanges();
    selection.addRange(range);
    if (!document.execCommand('copy')) {
      status.textContent = t('copyByHand');
      return;
    }
  }
  status.textContent = t('copied');
}

// A small text file, shown in place with a Copy button instead of only being saved.
async function showText(row, url, button) {
  button.disabled = true;
  const detail = element('div', 'detail');
  const status = element('div', 'status dim');
  try {
    const response = await fetch(url);
    if (!response.ok) throw new Error(String(response.status));
    const shown = element('pre', 'text-shown', await response.text());
    const copyButton = element('button', 'button plain copy', t('copy'));
    copyButton.type = 'button';
    copyButton.addEventListener('click', () => copy(shown, status));
    const actions = element('div', 'text-actions');
    actions.append(copyButton, status);
    detail.append(shown, actions);
    button.remove();
  } catch {
    status.textContent = t('textUnavailable');
    detail.append(status);
    button.disabled = false;
  }
  row.querySelector('.detail')?.remove();
  row.append(detail);
}

// One download after another, so the browser takes them in turn.
async function downloadAll() {
  for (const link of byId('file-list').querySelectorAll('a')) {
    link.click();
    await sleep(600);
  }
}

function uploadRow(entry) {
  const row = element('li', 'row');
  row.dataset.state = 'waiting';
  const text = element('div');
  const name = element('div', 'name', entry.name);
  text.append(name, element('div', 'meta', formatBytes(entry.body.size)));
  const action = element('div', 'action');
  const detail = element('div', 'detail');
  const progress = element('progress');
  progress.max = 1;
  progress.value = 0;
  const status = element('div', 'status dim', t('waiting'));
  const digest = element('div', 'digest');
  detail.append(progress, status, digest);
  row.append(fileIcon(), text, action, detail);
  byId('upload-list').append(row);
  return { row, name, action, progress, status, digest };
}

function settle(item, state, message) {
  item.row.dataset.state = state;
  item.status.textContent = message;
  item.action.replaceChildren();
}

// Sends the files' bytes in one request; the answer names the stored file and its SHA-256.
function put(uploadId, index, body, item, batch) {
  return new Promise((resolve) => {
    const request = new XMLHttpRequest();
    batch.request = request;
    request.open('PUT', `/api/uploads/${encodeURIComponent(uploadId)}/${index}`);
    request.responseType = 'json';
    request.upload.addEventListener('progress', (event) => {
      if (!event.lengthComputable || event.total === 0) return;
      item.progress.value = event.loaded / event.total;
      item.status.textContent = percentFormat.format(Math.floor((100 * event.loaded) / event.total) / 100);
    });
    request.addEventListener('load', () => {
      const answer = request.response || {};
      if (request.status === 200) {
        item.progress.value = 1;
        settle(item, 'stored', t('storedAs', answer.name));
        item.digest.textContent = `SHA-256 ${answer.sha256}`;
        item.row.dataset.sha256 = answer.sha256;
        return resolve(true);
      }
      settle(item, 'failed', answer.error || t('refused', request.status));
      resolve(false);
    });
    const stopped = () => {
      settle(item, 'failed', batch.cancelled ? t('cancelled') : t('uploadStopped'));
      resolve(false);
    };
    request.addEventListener('error', stopped);
    request.addEventListener('abort', stopped);
    request.send(body);
  });
}

async function runBatch(batch) {
  const offer = { files: batch.entries.map((entry) => entry.offer) };
  let answer;
  let status;
  try {
    const response = await fetch('/api/uploads', {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify(offer),
    });
    status = response.status;
    answer = await readJson(response);
  } catch {
    status = 0;
    answer = { error: t('unreachableTitle') };
  }
  if (status !== 200) {
    for (const item of batch.items) settle(item, 'failed', answer.error || t('refused', status));
    return;
  }
  batch.id = answer.id;
  for (let index = 0; index < batch.entries.length; index += 1) {
    const item = batch.items[index];
    // A text's file is named by the computer, from its words.
    if (batch.entries[index].offer.text !== undefined) item.name.textContent = answer.names[index];
    if (batch.cancelled || !(await putWithCancel(batch, index, item))) {
      for (const rest of batch.items.slice(index + 1)) settle(rest, 'failed', t('notSent'));
      return;
    }
  }
}

function putWithCancel(batch, index, item) {
  const cancel = element('button', 'button danger', t('cancel'));
  cancel.type = 'button';
  cancel.addEventListener('click', () => {
    batch.cancelled = true;
    if (batch.request) batch.request.abort();
    fetch(`/api/uploads/${encodeURIComponent(batch.id)}`, { method: 'DELETE' }).catch(() => {});
  });
  item.action.replaceChildren(cancel);
  item.status.textContent = t('sending');
  return put(batch.id, index, batch.entries[index].body, item, batch);
}

async function pump() {
  while (runningUploads < maxUploads && waitingBatches.length > 0) {
    const batch = waitingBatches.shift();
    runningUploads += 1;
    runBatch(batch).finally(() => {
      runningUploads -= 1;
      pump();
    });
  }
}

// Each entry is what the offer says of one file and the body sent for it.
function queue(entries) {
  if (entries.length === 0) return;
  waitingBatches.push({ entries, items: entries.map(uploadRow), cancelled: false });
  pump();
}

function upload(fileList) {
  queue(Array.from(fileList, (file) => ({
    offer: { name: file.name, size: file.size }, name: file.name, body: file,
  })));
}

function wireText() {
  const box = byId('text-box');
  const send = byId('send-text');
  box.addEventListener('input', () => { send.disabled = box.value.length === 0; });
  byId('text-form').addEventListener('submit', (event) => {
    event.preventDefault();
    const text = box.value;
    if (text.length === 0) return;
    queue([{
      offer: { text }, name: t('text'), body: new Blob([text], { type: 'text/plain;charset=utf-8' }),
    }]);
    box.value = '';
    send.disabled = true;
  });
}

function wireDrop() {
  const drop = byId('drop');
  const picker = byId('picker');
  picker.addEventListener('change', () => {
    upload(picker.files);
    picker.value = '';
  });
  for (const name of ['dragenter', 'dragover']) {
    drop.addEventListener(name, (event) => {
      event.preventDefault();
      drop.classList.add('over');
    });
  }
  for (const name of ['dragleave', 'drop']) {
    drop.addEventListener(name, () => drop.classList.remove('over'));
  }
  drop.addEventListener('drop', (event) => {
    event.preventDefault();
    upload(event.dataTransfer.files);
  });
}

async function start() {
  byId('retry').addEventListener('click', knock);
  byId('download-all').addEventListener('click', downloadAll);
  wireDrop();
  wireText();
  try {
    ({ texts = {} } = await readJson(await fetch('/texts.json')));
    setDevice('');
    const session = await readJson(await fetch('/api/session'));
    setDevice(session.device);
    byId('version').textContent = session.version ?? '';
    if (session.state === 'accepted') return loadFiles();
  } catch {
    return refuse(t('unreachableTitle'), t('unreachableLine'));
  }
  return knock();
}

start();
