// SPDX-License-Identifier: GPL-3.0-or-later
// The share's page. Every text that comes from the computer or from a file is set with
// textContent, never parsed as markup.
'use strict';

const byId = (id) => document.getElementById(id);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

let deviceName = 'the computer';
let maxUploads = 3;
let runningUploads = 0;
const waitingBatches = [];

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
  return unit === 0 ? `${bytes} B` : `${value.toFixed(1)} ${units[unit]}`;
}

function show(view) {
  for (const id of ['waiting', 'refused', 'shared']) byId(id).hidden = id !== view;
}

function setDevice(name) {
  if (!name) return;
  deviceName = name;
  for (const id of ['waiting-device', 'from-device', 'to-device']) byId(id).textContent = name;
  byId('device-line').textContent = `Shared by ${name}`;
  document.title = `${name} · Kestrova`;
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
      return refuse('The share is not reachable', 'Kestrova may have stopped sharing.');
    }
    const session = await readJson(response);
    setDevice(session.device);
    if (session.state === 'accepted') return loadFiles();
    if (session.state !== 'busy') {
      return refuse('Not let in', `${deviceName} did not let this browser in.`);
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
      element('div', 'meta', `${formatBytes(file.size)} \u2022 ${file.type || 'file'}`));
    const link = element('a', 'button plain', 'Download');
    link.href = `/api/files/${encodeURIComponent(file.id)}`;
    link.download = '';
    link.setAttribute('aria-label', `Download ${file.name}`);
    const action = element('div', 'action');
    action.append(link);
    row.append(fileIcon(), text, action);
    list.append(row);
  }
}

// One download after another, so the browser takes them in turn.
async function downloadAll() {
  for (const link of byId('file-list').querySelectorAll('a')) {
    link.click();
    await sleep(600);
  }
}

function uploadRow(file) {
  const row = element('li', 'row');
  row.dataset.state = 'waiting';
  const text = element('div');
  text.append(element('div', 'name', file.name), element('div', 'meta', formatBytes(file.size)));
  const action = element('div', 'action');
  const detail = element('div', 'detail');
  const progress = element('progress');
  progress.max = 1;
  progress.value = 0;
  const status = element('div', 'status dim', 'Waiting');
  const digest = element('div', 'digest');
  detail.append(progress, status, digest);
  row.append(fileIcon(), text, action, detail);
  byId('upload-list').append(row);
  return { row, action, progress, status, digest };
}

function settle(item, state, message) {
  item.row.dataset.state = state;
  item.status.textContent = message;
  item.action.replaceChildren();
}

// Sends the files' bytes in one request; the answer names the stored file and its SHA-256.
function put(uploadId, index, file, item, batch) {
  return new Promise((resolve) => {
    const request = new XMLHttpRequest();
    batch.request = request;
    request.open('PUT', `/api/uploads/${encodeURIComponent(uploadId)}/${index}`);
    request.responseType = 'json';
    request.upload.addEventListener('progress', (event) => {
      if (!event.lengthComputable || event.total === 0) return;
      item.progress.value = event.loaded / event.total;
      item.status.textContent = `${Math.floor((100 * event.loaded) / event.total)} %`;
    });
    request.addEventListener('load', () => {
      const answer = request.response || {};
      if (request.status === 200) {
        item.progress.value = 1;
        settle(item, 'stored', `Stored as ${answer.name}`);
        item.digest.textContent = `SHA-256 ${answer.sha256}`;
        item.row.dataset.sha256 = answer.sha256;
        return resolve(true);
      }
      settle(item, 'failed', answer.error || `Refused (${request.status})`);
      resolve(false);
    });
    const stopped = () => {
      settle(item, 'failed', batch.cancelled ? 'Cancelled' : 'The upload stopped');
      resolve(false);
    };
    request.addEventListener('error', stopped);
    request.addEventListener('abort', stopped);
    request.send(file);
  });
}

async function runBatch(batch) {
  const offer = { files: batch.files.map((file) => ({ name: file.name, size: file.size })) };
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
    answer = { error: 'The share is not reachable' };
  }
  if (status !== 200) {
    for (const item of batch.items) settle(item, 'failed', answer.error || `Refused (${status})`);
    return;
  }
  batch.id = answer.id;
  for (let index = 0; index < batch.files.length; index += 1) {
    const item = batch.items[index];
    if (batch.cancelled || !(await putWithCancel(batch, index, item))) {
      for (const rest of batch.items.slice(index + 1)) settle(rest, 'failed', 'Not sent');
      return;
    }
  }
}

function putWithCancel(batch, index, item) {
  const cancel = element('button', 'button danger', 'Cancel');
  cancel.type = 'button';
  cancel.addEventListener('click', () => {
    batch.cancelled = true;
    if (batch.request) batch.request.abort();
    fetch(`/api/uploads/${encodeURIComponent(batch.id)}`, { method: 'DELETE' }).catch(() => {});
  });
  item.action.replaceChildren(cancel);
  item.status.textContent = 'Sending';
  return put(batch.id, index, batch.files[index], item, batch);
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

function upload(fileList) {
  const files = Array.from(fileList);
  if (files.length === 0) return;
  waitingBatches.push({ files, items: files.map(uploadRow), cancelled: false });
  pump();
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
  try {
    const session = await readJson(await fetch('/api/session'));
    setDevice(session.device);
    byId('version').textContent = session.version ?? '';
    if (session.state === 'accepted') return loadFiles();
  } catch {
    return refuse('The share is not reachable', 'Kestrova may have stopped sharing.');
  }
  return knock();
}

start();
