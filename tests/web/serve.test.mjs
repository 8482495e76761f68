// The static server of web/serve.mjs on a small folder of its own: the
// types browsers need, nothing from outside the folder, no listings.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { serve } from '../../web/serve.mjs';

let folder, outside, served;

before(async () => {
  const top = fs.mkdtempSync(path.join(os.tmpdir(), 'nubelia-serve-'));
  folder = path.join(top, 'pages');
  outside = path.join(top, 'secret.txt');
  fs.mkdirSync(path.join(folder, 'sub'), { recursive: true });
  for (const [name, body] of [
    ['zenitro.html', '<!doctype html>'], ['zenitro.js', '// js'], ['zenitro.wasm', '\0asm'],
    ['alfa.dat', 'glyphs'], ['sub/inner.html', 'inner'], ['manifest.webmanifest', '{}'],
  ]) fs.writeFileSync(path.join(folder, name), body);
  fs.writeFileSync(outside, 'outside the folder');
  fs.symlinkSync(outside, path.join(folder, 'link.txt'));
  served = await serve(folder, 0);
});

after(() => {
  served.server.close();
  fs.rmSync(path.dirname(folder), { recursive: true, force: true });
});

// A request with its path sent exactly as written (no normalising client).
function request(rawPath, method = 'GET') {
  const { port } = new URL(served.origin);
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, path: rawPath, method }, (response) => {
      let body = '';
      response.on('data', (chunk) => { body += chunk; });
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body }));
    });
    req.on('error', reject);
    req.end();
  });
}

describe('serve.mjs', () => {
  for (const [file, type, body] of [
    ['/zenitro.html', 'text/html; charset=utf-8', '<!doctype html>'],
    ['/zenitro.js', 'text/javascript; charset=utf-8', '// js'],
    ['/zenitro.wasm', 'application/wasm', '\0asm'],
    ['/alfa.dat', 'application/octet-stream', 'glyphs'],
    ['/manifest.webmanifest', 'application/manifest+json', '{}'],
    ['/sub/inner.html?trace=1', 'text/html; charset=utf-8', 'inner'],
  ]) {
    test(`serves ${file} as ${type}`, async () => {
      const answer = await request(file);
      assert.equal(answer.status, 200);
      assert.equal(answer.headers['content-type'], type);
      assert.equal(answer.body, body);
    });
  }

  for (const [what, rawPath, status] of [
    ['a climb out of the folder', '/../secret.txt', 403],
    ['a climb spelt with escapes', '/%2e%2e/secret.txt', 403],
    ['a climb inside a path', '/sub/../../secret.txt', 403],
    ['a backslash', '/..%5csecret.txt', 400],
    ['a NUL byte', '/zenitro.html%00.js', 400],
    ['a malformed escape', '/%zz', 400],
    ['a folder: no listing', '/sub/', 404],
    ['a folder without its slash', '/sub', 404],
    ['a link that points out of the folder', '/link.txt', 404],
    ['a file that is not there', '/lizo4.html', 404],
  ]) {
    test(`refuses ${what} (${status})`, async () => {
      const answer = await request(rawPath);
      assert.equal(answer.status, status);
      assert.doesNotMatch(answer.body, /outside the folder|inner\.html/);
    });
  }

  test('HEAD answers whether a page is there, without a body', async () => {
    const there = await request('/zenitro.html', 'HEAD');
    assert.equal(there.status, 200);
    assert.equal(there.headers['content-length'], String('<!doctype html>'.length));
    assert.equal(there.body, '');
    assert.equal((await request('/lizo4.html', 'HEAD')).status, 404);
  });

  test('only GET and HEAD', async () => {
    const answer = await request('/zenitro.html', 'POST');
    assert.equal(answer.status, 405);
    assert.equal(answer.headers.allow, 'GET, HEAD');
  });

  test('the top of the site opens the menu', async () => {
    const answer = await request('/');
    assert.equal(answer.status, 302);
    assert.equal(answer.headers.location, '/zenitro.html');
  });
});
