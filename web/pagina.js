// The page's side of the browser platform (app/plataforma/web/pagina.h): the keys that
// DOM events put in a queue for the program's waits, the waits themselves, the copy of
// a converted frame to the canvas, and the files handed to the page. Linked into the
// program with --js-library; the page around it is web/interface.js.
mergeInto(LibraryManager.library, {
    // The page (web/interface.js) puts its key events in through Module.poeTecla.
    $QUAT_PAGINA__postset: 'Module["poeTecla"] = function(c, k, a) { QUAT_PAGINA.poe(c, k, a); };',
    $QUAT_PAGINA: {
        // Key events not yet taken by the program: [code, character, pressed].
        fila: [],
        // The wait under way: its resolution, and its timers; null when none.
        acordar: null,
        relogio: null,
        canal: null,
        // The ImageData over the program's RGBA frame, remade if the memory grows.
        imagem: null,
        contexto: null,

        // A key from the DOM: queued, and the wait under way ended at once.
        poe: function(codigo, caractere, apertada) {
            QUAT_PAGINA.fila.push([codigo, caractere, apertada]);
            QUAT_PAGINA.termina(1);
        },

        termina: function(motivo) {
            var a = QUAT_PAGINA.acordar;
            if (!a)
                return;
            QUAT_PAGINA.acordar = null;
            if (QUAT_PAGINA.relogio !== null)
                clearTimeout(QUAT_PAGINA.relogio);
            QUAT_PAGINA.relogio = null;
            a(motivo);
        },
    },

    // Waits ms milliseconds, or until a key event: 1 for the event, 0 for the time.
    // HTML clamps a chain of setTimeouts to 4 ms, and this program's life is one such
    // chain: the wait takes setTimeout up to 4.5 ms before the deadline, then messages
    // of a MessageChannel, which are not clamped, and yields to the page in each.
    quat_pagina_espera__deps: ['$QUAT_PAGINA'],
    quat_pagina_espera: function(ms) {
        return Asyncify.handleSleep(function(wakeUp) {
            var q = QUAT_PAGINA;
            if (q.fila.length > 0) {
                wakeUp(1);
                return;
            }
            // Each wait has its number: a message of an earlier one that arrives late
            // is dropped, not taken as a second chain.
            q.numero = (q.numero || 0) + 1;
            q.prazo = performance.now() + ms;
            if (!q.canal) {
                q.canal = new MessageChannel();
                q.canal.port1.onmessage = function(m) {
                    if (!q.acordar || m.data !== q.numero)
                        return;
                    if (performance.now() >= q.prazo)
                        q.termina(0);
                    else
                        q.canal.port2.postMessage(q.numero);
                };
            }
            q.acordar = wakeUp;
            var antes = ms - 4.5;
            if (antes > 0) {
                q.relogio = setTimeout(function() {
                    q.relogio = null;
                    q.canal.port2.postMessage(q.numero);
                }, antes);
            } else {
                q.canal.port2.postMessage(q.numero);
            }
        });
    },

    // The next key event into codigo (a KeyboardEvent.code, NUL-ended, at most n bytes)
    // and *caractere: 1 pressed, 2 released, 0 when none waits.
    quat_pagina_evento__deps: ['$QUAT_PAGINA'],
    quat_pagina_evento: function(codigo, n, caractere) {
        var e = QUAT_PAGINA.fila.shift();
        if (!e)
            return 0;
        stringToUTF8(e[0], codigo, n);
        HEAP32[caractere >> 2] = e[1];
        return e[2] ? 1 : 2;
    },

    // The rectangle (x, y, w, h) of the 640x480 RGBA frame at rgba onto the canvas.
    quat_pagina_mostra__deps: ['$QUAT_PAGINA'],
    quat_pagina_mostra: function(rgba, x, y, w, h) {
        var q = QUAT_PAGINA;
        if (!q.contexto)
            q.contexto = (Module['canvas'] || document.getElementById('tela')).getContext('2d', {alpha: false});
        if (!q.imagem || q.imagem.data.buffer !== HEAPU8.buffer || q.imagem.endereco !== rgba) {
            q.imagem = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, 640 * 480 * 4), 640, 480);
            q.imagem.endereco = rgba;
        }
        q.contexto.putImageData(q.imagem, 0, 0, x, y, w, h);
        if (Module['quadroMostrado'])
            Module['quadroMostrado']();
    },

    // The window's title: the page's.
    quat_pagina_titulo: function(titulo) {
        document.title = UTF8ToString(titulo);
    },

    // A file the program wrote, handed to the page: saved pose files are synced to the
    // browser's storage, exports offered as downloads.
    quat_pagina_oferece: function(caminho) {
        if (Module['ofereceArquivo'])
            Module['ofereceArquivo'](UTF8ToString(caminho));
    },
});
