// web/serve.py against clients a real network brings: names no file system takes, and clients that
// leave before their answer is sent. Each gets its answer or one quiet line, and the server goes on.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

const kServer = new URL('../serve.py', import.meta.url).pathname;
// Far more than the socket buffers hold, so a client that stops reading leaves mid-download.
const kLargeFileBytes = 32 * 1024 * 1024;

const site = mkdtempSync(join(tmpdir(), 'beadshop-serve-'));
let server;
let url;
let logged = '';

before(async () => {
  writeFileSync(join(site, 'index.html'), '<!doctype html><title>beadshop</title>');
  writeFileSync(join(site, 'large.wasm'), Buffer.alloc(kLargeFileBytes, 7));
  server = spawn('python3', [kServer, site, '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  server.stderr.setEncoding('utf8');
  server.stderr.on('data', (text) => { logged += text; });
  url = await new Promise((done) => {
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => done(new URL(line.trim())));
  });
});

after(() => {
  server.kill();
  rmSync(site, { recursive: true, force: true });
});

// The lines the server logged while `step` ran.
async function linesDuring(step) {
  const from = logged.length;
  await step();
  // The server logs after the client saw its answer or left.
  await new Promise((done) => setTimeout(done, 300));
  return logged.slice(from).split('\n').filter((line) => line !== '');
}

async function stillServes() {
  const response = await fetch(url);
  assert.equal(response.status, 200);
  assert.match(await response.text(), /beadshop/);
}

test('a name longer than a file system takes is a 404 with one quiet line', async () => {
  const lines = await linesDuring(async () => {
    for (const name of ['a'.repeat(300), `${'b'.repeat(256)}.html`]) {
      const response = await fetch(new URL(name, url));
      assert.equal(response.status, 404);
    }
  });
  assert.equal(lines.length, 2, lines.join('\n'));
  for (const line of lines) {
    assert.match(line, /^web\/serve: a name of \d+ bytes is longer than a file name can be; answered 404$/);
  }
  await stillServes();
});

test('a client that leaves mid-download costs one quiet line and nothing else', async () => {
  const clients = 3;
  const lines = await linesDuring(async () => {
    for (let i = 0; i < clients; ++i) {
      await new Promise((done, fail) => {
        const socket = connect(Number(url.port), url.hostname, () => {
          socket.write(`GET /large.wasm HTTP/1.1\r\nHost: ${url.host}\r\n\r\n`);
        });
        socket.once('data', () => {
          socket.resetAndDestroy();
          done();
        });
        socket.once('error', fail);
      });
    }
  });
  assert.equal(lines.length, clients, lines.join('\n'));
  for (const line of lines) assert.match(line, /^web\/serve: a client left before \/large\.wasm was sent$/);
  await stillServes();
});
