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
        // Pointer events not yet taken, [x, y, botoes, roda], once the program has asked
        // for the pointer (ligado); novo: one has come since the last wait looked.
        ponteiro: [],
        ligado: false,
        novo: false,
        // The ImageData over the program's RGBA frame, remade if the memory grows.
        imagem: null,
        contexto: null,

        // A key from the DOM: queued, and the wait under way ended at once.
        poe: function(codigo, caractere, apertada) {
            QUAT_PAGINA.fila.push([codigo, caractere, apertada]);
            QUAT_PAGINA.termina(1);
        },

        // A pointer event, in the 640x480 frame's pixels: queued, a motion with the same
        // buttons as the last one queued, and no wheel, in its place; and the wait ended.
        aponta: function(x, y, botoes, roda, so_movimento) {
            var q = QUAT_PAGINA, f = q.ponteiro, u = f[f.length - 1];
            x = Math.max(0, Math.min(639, Math.floor(x)));
            y = Math.max(0, Math.min(479, Math.floor(y)));
            if (u && u[2] === botoes && u[3] === 0 && roda === 0 && (so_movimento || f.length >= 256))
                f[f.length - 1] = [x, y, botoes, 0];
            else
                f.push([x, y, botoes, roda]);
            q.novo = true;
            q.termina(1);
        },

        // The mouse and touch on the canvas made pointer events: the mouse's buttons as
        // they are (1 left, 2 right, 4 middle), a wheel notch per 100 pixels or 3 lines
        // (+ rolled away from the user); one finger the left button, two the right one at
        // their midpoint, their distance changing by 40 pixels of the page a notch
        // (apart +).
        liga: function() {
            var q = QUAT_PAGINA;
            if (q.ligado)
                return;
            q.ligado = true;
            var tela = Module['canvas'] || document.getElementById('tela');
            function ponto(cx, cy) {
                var r = tela.getBoundingClientRect();
                return [(cx - r.left) * 640 / r.width, (cy - r.top) * 480 / r.height];
            }
            var botoes = 0, ultimo = [0, 0], acumulado = 0;
            function mouse(e, so_movimento) {
                botoes = e.buttons & 7;
                ultimo = ponto(e.clientX, e.clientY);
                q.aponta(ultimo[0], ultimo[1], botoes, 0, so_movimento);
            }
            tela.addEventListener('mousedown', function(e) { mouse(e, false); e.preventDefault(); tela.focus(); });
            window.addEventListener('mouseup', function(e) { if (botoes) mouse(e, false); });
            tela.addEventListener('mousemove', function(e) { mouse(e, true); });
            tela.addEventListener('contextmenu', function(e) { e.preventDefault(); });
            tela.addEventListener('wheel', function(e) {
                e.preventDefault();
                acumulado += -e.deltaY / (e.deltaMode === 1 ? 3 : e.deltaMode === 2 ? 0.05 : 100);
                var n = acumulado > 0 ? Math.floor(acumulado) : Math.ceil(acumulado);
                if (n === 0)
                    return;
                acumulado -= n;
                ultimo = ponto(e.clientX, e.clientY);
                q.aponta(ultimo[0], ultimo[1], botoes, n, false);
            }, {passive: false});
            // The fingers of the gesture under way, 1 or 2; 0 for none; -1 while fingers
            // of an ended one are still down.
            var dedos = 0, distancia = null;
            function toque(e) {
                e.preventDefault();
                var t = e.touches;
                if (t.length === 0 || t.length < dedos) {
                    // A finger lifted ends the gesture, and those left do nothing until
                    // all are off: the one left of two would turn the letter, or move it
                    // by half the span between them.
                    if (dedos > 0)
                        q.aponta(ultimo[0], ultimo[1], 0, 0, false);
                    dedos = t.length === 0 ? 0 : -1;
                    distancia = null;
                    return;
                }
                if (dedos < 0)
                    return;
                if (t.length === 1) {
                    dedos = 1;
                    ultimo = ponto(t[0].clientX, t[0].clientY);
                    q.aponta(ultimo[0], ultimo[1], 1, 0, e.type === 'touchmove');
                    return;
                }
                // A second finger ends a turn under way, where the first one was, and
                // starts the move.
                if (dedos === 1)
                    q.aponta(ultimo[0], ultimo[1], 0, 0, false);
                dedos = 2;
                var cx = (t[0].clientX + t[1].clientX) / 2, cy = (t[0].clientY + t[1].clientY) / 2;
                var d = Math.hypot(t[0].clientX - t[1].clientX, t[0].clientY - t[1].clientY);
                var roda = 0;
                if (distancia === null) {
                    distancia = d;
                } else {
                    roda = Math.trunc((d - distancia) / 40);
                    distancia += roda * 40;
                }
                ultimo = ponto(cx, cy);
                q.aponta(ultimo[0], ultimo[1], 2, roda, e.type === 'touchmove' && roda === 0);
            }
            ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(n) {
                tela.addEventListener(n, toque, {passive: false});
            });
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
    // HTML clamps a chain of nested setTimeouts to 4 ms, and this program's life is one
    // such chain. Here a wait always ends in a message of a MessageChannel, which
    // messages are not clamped, and the program goes on inside that message's task, so
    // its next setTimeout is never nested: the timer fires on time to within its own
    // lateness, and messages cover only the last MARGEM_MS before the deadline. With
    // 4.5 ms of messages a playback took 34% of a core in headless Chromium, with 1.5 ms
    // 23-28%, its frames as regular (median 30.0 ms, p90 30.1-30.3 ms).
    $QUAT_MARGEM_MS: 1.5,
    quat_pagina_espera__deps: ['$QUAT_PAGINA', '$QUAT_MARGEM_MS'],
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
            var antes = ms - QUAT_MARGEM_MS;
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

    // The pointer taken from now on (study mode).
    quat_pagina_liga_ponteiro__deps: ['$QUAT_PAGINA'],
    quat_pagina_liga_ponteiro: function() {
        QUAT_PAGINA.liga();
    },

    // The oldest pointer event into *x, *y, *botoes, *roda: 1, or 0 when none waits.
    quat_pagina_ponteiro__deps: ['$QUAT_PAGINA'],
    quat_pagina_ponteiro: function(x, y, botoes, roda) {
        var e = QUAT_PAGINA.ponteiro.shift();
        if (!e)
            return 0;
        HEAP32[x >> 2] = e[0];
        HEAP32[y >> 2] = e[1];
        HEAP32[botoes >> 2] = e[2];
        HEAP32[roda >> 2] = e[3];
        return 1;
    },

    // Whether a pointer event has come since the last call: a wait ends once for each,
    // whether the loop takes the pointer or not.
    quat_pagina_ponteiro_novo__deps: ['$QUAT_PAGINA'],
    quat_pagina_ponteiro_novo: function() {
        var n = QUAT_PAGINA.novo;
        QUAT_PAGINA.novo = false;
        return n ? 1 : 0;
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
