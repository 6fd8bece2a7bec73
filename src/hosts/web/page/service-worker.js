// Keeps the files of one build, so that the game starts with no connection. The page comes from the network
// while there is one, and so names the newest build's files; each of those is kept under an address with the
// hash of its content in it, so a page never gets the files of two builds. A kept file that is missing or
// damaged, or a cache that is full, only means the network is asked.
'use strict';

const FILES = [
    @FILES@
];
const CACHE = 'cellvane-@BUILD@';
const PAGE = 'index.html';

const address = (url) => {
    const { pathname, search } = new URL(url, registration.scope);
    return pathname.slice(new URL(registration.scope).pathname.length) + search;
};
const byAddress = new Map(FILES.map((file) => [file.url, file]));

async function isWhole(file, bytes) {
    if (bytes.byteLength !== file.size) return false;
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return [...digest].map((byte) => byte.toString(16).padStart(2, '0')).join('') === file.sha256;
}

/**
 * The file as this build has it: the copy that the page has left, or one that an earlier build kept under the
 * same address, and otherwise from the network. One whose address names its content may be cached.
 */
async function download(file) {
    const found = await caches.match(file.url).catch(() => null);
    const bytes = await found?.arrayBuffer().catch(() => null);
    if (bytes && (await isWhole(file, bytes))) return new Response(bytes, { headers: found.headers });
    for (const cache of [file.url.includes('?') ? 'force-cache' : 'no-cache', 'reload']) {
        const response = await fetch(file.url, { cache, credentials: 'omit' });
        const bytes = response.ok ? await response.arrayBuffer() : null;
        if (bytes && (await isWhole(file, bytes))) return new Response(bytes, { headers: response.headers });
    }
    throw new Error(`${file.url} is not the file of this build`);
}

addEventListener('install', (event) => {
    // All files or none: a build that cannot be kept whole leaves the one that was kept before.
    event.waitUntil(
        (async () => {
            const responses = await Promise.all(FILES.map(download));
            const cache = await caches.open(CACHE);
            await Promise.all(FILES.map((file, i) => cache.put(file.url, responses[i])));
            await skipWaiting();
        })()
    );
});

addEventListener('activate', (event) => {
    event.waitUntil(
        (async () => {
            for (const name of await caches.keys()) {
                if (name.startsWith('cellvane-') && name !== CACHE) await caches.delete(name);
            }
            await clients.claim();
        })()
    );
});

/** The kept copy of the file, if it is whole. */
async function kept(file) {
    try {
        const response = await (await caches.open(CACHE)).match(file.url);
        const bytes = response && (await response.arrayBuffer());
        return bytes && (await isWhole(file, bytes)) ? new Response(bytes, { headers: response.headers }) : null;
    } catch {
        return null;
    }
}

async function answer(request) {
    if (request.mode === 'navigate') {
        try {
            return await fetch(request);
        } catch (error) {
            const page = await kept(byAddress.get(PAGE));
            if (page) return page;
            throw error;
        }
    }
    return (await kept(byAddress.get(address(request.url)))) || fetch(request);
}

addEventListener('fetch', (event) => {
    const url = new URL(event.request.url);
    const ours = event.request.mode === 'navigate' || byAddress.has(address(url));
    if (event.request.method === 'GET' && url.origin === location.origin && ours) event.respondWith(answer(event.request));
});
