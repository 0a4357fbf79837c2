// The page around the program: the query made into the command line, the language of
// the page's own texts, the canvas's scale and focus, the keys and the on-screen keys
// put into the program's queue (web/pagina.js), the browser's storage for the saved
// sets, and the pose files downloaded and opened. Loaded before the program (quat.js).
'use strict';

(function() {
    // What a test (or a curious user) can read of the running program, on window.quat:
    //   pronto     true from the first frame on the canvas
    //   quadros    frames (or rectangles) put on the canvas so far
    //   terminou   the exit status once the program has ended, else null
    //   saida      the lines of standard output; erros: those of standard error
    //   oferecidos the paths of the files handed to the page (exports), in order
    var quat = window.quat = {pronto: false, quadros: 0, terminou: null, saida: [], erros: [], oferecidos: []};

    // The folder of the browser's storage, which is the program's $HOME/.local/share/quat
    // (its default file of sets, poses.txt) and holds the files opened from the page.
    var CASA = '/home/web_user';
    var GUARDADOS = CASA + '/.local/share/quat';
    var ABERTOS = GUARDADOS + '/abertos';

    var query = new URLSearchParams(location.search);

    // The query's options, each the program's option of the same name: a name alone is
    // a flag (?estudo is --estudo), a name with a value an option with its value
    // (?conjunto=3 is --conjunto 3). lingua defaults to auto, the browser's languages.
    // poses names a file opened earlier from this page (below). Others are refused.
    var OPCOES = {estudo: false, conjunto: true, comparar: true, lingua: true, paleta: true};

    function linguas_do_navegador() {
        var l = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
        return Array.prototype.map.call(l, function(c) { return String(c).replace('-', '_'); });
    }

    // The page's language by the program's rule for --lingua auto: the first of the
    // browser's languages that is Portuguese or has a catalogue (English); else
    // Portuguese.
    function lingua_da_pagina() {
        var pedida = query.get('lingua');
        var lista = pedida && pedida !== 'auto' ? [pedida] : linguas_do_navegador();
        for (var i = 0; i < lista.length; i++) {
            var base = lista[i].split(/[_.@]/)[0];
            if (base === 'pt' || base === 'en')
                return base;
        }
        return 'pt';
    }

    var lingua = lingua_da_pagina();
    var TEXTOS = {
        pt: {
            titulo: 'Animação com Quatérnios',
            linha: 'Animação por poses-chave com quatérnios unitários: gire e mova a letra E com as setas e ' +
                'as teclas A, D, W, X, S e C, capture três poses com Enter e veja o movimento por elas. ' +
                'Aperte uma tecla para começar; H mostra a ajuda.',
            baixa: 'Baixar o arquivo de poses',
            abre: 'Abrir um arquivo de poses…',
            nada_gravado: 'Ainda não há conjunto gravado (P no menu do modo de estudo grava um).',
            gravado: 'Gravado no armazenamento do navegador.',
            fim: 'O programa terminou. Recarregue a página para recomeçar.',
            opcao: 'opção desconhecida na consulta, ignorada: ',
            erro: 'Erro: ',
        },
        en: {
            titulo: 'Quaternion Animation',
            linha: 'Key-frame animation with unit quaternions: turn and move the letter E with the arrows and ' +
                'the keys A, D, W, X, S and C, capture three poses with Enter and watch the motion through them. ' +
                'Press a key to start; H shows the help.',
            baixa: 'Download the pose file',
            abre: 'Open a pose file…',
            nada_gravado: 'No set saved yet (P at study mode\'s menu saves one).',
            gravado: 'Saved in the browser\'s storage.',
            fim: 'The program has ended. Reload the page to start again.',
            opcao: 'unknown option in the query, ignored: ',
            erro: 'Error: ',
        },
    };
    var T = TEXTOS[lingua];
    document.documentElement.lang = lingua;
    document.title = T.titulo;

    var argumentos = [];
    var recusadas = [];
    query.forEach(function(valor, nome) {
        if (nome === 'poses') {
            argumentos.push('--poses', ABERTOS + '/' + valor.replace(/[\/\0]/g, '_'));
        } else if (!(nome in OPCOES)) {
            recusadas.push(nome);
        } else if (OPCOES[nome]) {
            argumentos.push('--' + nome, valor);
        } else {
            argumentos.push('--' + nome);
        }
    });
    if (!query.has('lingua'))
        argumentos.push('--lingua', 'auto');

    // The file the program saves its sets into: that of ?poses, or its own.
    function arquivo_de_poses() {
        var p = argumentos.indexOf('--poses');
        return p >= 0 ? argumentos[p + 1] : GUARDADOS + '/poses.txt';
    }

    var tela, estado;
    // The program's last line of its own on standard error, kept beside the end's line.
    var ultimo_erro = '';

    function diz(texto) {
        if (estado)
            estado.textContent = texto;
    }

    // The largest whole multiple of 640x480 that the window holds, at least 1.
    function escala() {
        var outros = 0;
        ['toque', 'linha', 'estado', 'arquivos'].forEach(function(id) {
            var e = document.getElementById(id);
            if (e)
                outros += e.offsetHeight;
        });
        var n = Math.floor(Math.min(window.innerWidth / 640, (window.innerHeight - outros - 32) / 480));
        n = Math.max(1, n);
        tela.style.width = 640 * n + 'px';
        tela.style.height = 480 * n + 'px';
    }

    // The character a key types, as the desktop's keyboard gives it: Enter 13, Escape
    // 27, Backspace 8, Tab 9, Delete 127, a printable key its character; 0 for a key
    // that types none. (Keys with Ctrl are the browser's.)
    function caractere(e) {
        var especiais = {Enter: 13, NumpadEnter: 13, Escape: 27, Backspace: 8, Tab: 9, Delete: 127};
        if (e.code in especiais)
            return especiais[e.code];
        if (e.key && e.key.length >= 1 && e.key.codePointAt(0) >= 32 && Array.from(e.key).length === 1) {
            return e.key.codePointAt(0);
        }
        return 0;
    }

    // Keys held now, by code: released all at once when the page loses the focus, as
    // the program would otherwise see them held for ever.
    var abaixadas = {};

    function poe(codigo, car, apertada) {
        if (window.Module && Module.poeTecla)
            Module.poeTecla(codigo, car, apertada);
    }

    function solta_todas() {
        Object.keys(abaixadas).forEach(function(c) { poe(c, 0, false); });
        abaixadas = {};
        document.querySelectorAll('#toque button.abaixada').forEach(function(b) { b.classList.remove('abaixada'); });
    }

    // Keys left to the browser: its own reload, full screen and tools, and every key
    // with Ctrl or the Meta key, whose shortcuts the program does not use.
    var DO_NAVEGADOR = {F5: true, F11: true, F12: true};

    function da_pagina(e) {
        var alvo = e.target;
        return alvo && (alvo.tagName === 'INPUT' || alvo.tagName === 'BUTTON' || alvo.tagName === 'LABEL') &&
            alvo !== tela;
    }

    function tecla(e, apertada) {
        // A key held lets go in the program whatever has happened since its press.
        if (!apertada && abaixadas[e.code]) {
            e.preventDefault();
            delete abaixadas[e.code];
            poe(e.code, 0, false);
            return;
        }
        if (da_pagina(e) || DO_NAVEGADOR[e.code] || e.metaKey || (e.ctrlKey && e.code !== 'ControlLeft' &&
                                                                   e.code !== 'ControlRight'))
            return;
        e.preventDefault();
        if (!apertada) {
            delete abaixadas[e.code];
            poe(e.code, 0, false);
            return;
        }
        // The browser repeats a held key with presses alone; the X server, with a release
        // and a press each time, which the program is written against.
        if (e.repeat && abaixadas[e.code])
            poe(e.code, 0, false);
        abaixadas[e.code] = true;
        poe(e.code, caractere(e), true);
    }

    // The on-screen keys: [label, KeyboardEvent.code, character]. A tap is one press and
    // its release; a key held is held in the program too (Escape after a playback, F3).
    var TOQUE = [
        ['←', 'ArrowLeft', 0], ['→', 'ArrowRight', 0], ['↑', 'ArrowUp', 0], ['↓', 'ArrowDown', 0],
        ['A', 'KeyA', 97], ['D', 'KeyD', 100], ['W', 'KeyW', 119], ['X', 'KeyX', 120], ['S', 'KeyS', 115],
        ['C', 'KeyC', 99], ['Enter', 'Enter', 13], ['H', 'KeyH', 104], ['F1', 'F1', 0], ['F2', 'F2', 0],
        ['F3', 'F3', 0], ['R', 'KeyR', 114], ['Esc', 'Escape', 27], ['␣', 'Space', 32], ['+', 'NumpadAdd', 43],
        ['−', 'NumpadSubtract', 45], ['T', 'KeyT', 116], ['G', 'KeyG', 103], ['V', 'KeyV', 118], ['P', 'KeyP', 112],
        ['E', 'KeyE', 101], ['N', 'KeyN', 110], ['Z', 'KeyZ', 122], ['L', 'KeyL', 108], ['F4', 'F4', 0],
        ['PgUp', 'PageUp', 0], ['PgDn', 'PageDown', 0],
    ];

    function faz_toque() {
        var barra = document.getElementById('toque');
        TOQUE.forEach(function(t) {
            var b = document.createElement('button');
            b.type = 'button';
            b.textContent = t[0];
            b.dataset.codigo = t[1];
            var solta = function(e) {
                e.preventDefault();
                if (!b.classList.contains('abaixada'))
                    return;
                b.classList.remove('abaixada');
                delete abaixadas[t[1]];
                poe(t[1], 0, false);
            };
            b.addEventListener('pointerdown', function(e) {
                e.preventDefault();
                b.setPointerCapture && b.setPointerCapture(e.pointerId);
                b.classList.add('abaixada');
                abaixadas[t[1]] = true;
                poe(t[1], t[2], true);
            });
            b.addEventListener('pointerup', solta);
            b.addEventListener('pointercancel', solta);
            b.addEventListener('contextmenu', function(e) { e.preventDefault(); });
            barra.appendChild(b);
        });
    }

    function mostra_toque() {
        document.body.classList.add('toque');
        escala();
    }

    // A file of the program's file system offered as a download under its own name.
    function baixa(caminho) {
        var dados = Module.FS.readFile(caminho);
        var url = URL.createObjectURL(new Blob([dados], {type: 'application/octet-stream'}));
        var a = document.createElement('a');
        a.href = url;
        a.download = caminho.split('/').pop();
        document.body.appendChild(a);
        a.click();
        a.remove();
        setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
    }

    function existe(caminho) {
        try {
            Module.FS.stat(caminho);
            return true;
        } catch (e) {
            return false;
        }
    }

    // The storage written back to IndexedDB; `depois` once it is.
    var sincronizando = false, de_novo = false;
    function sincroniza(depois) {
        if (sincronizando) {
            de_novo = true;
            return;
        }
        sincronizando = true;
        Module.FS.syncfs(false, function(erro) {
            sincronizando = false;
            if (erro)
                diz(T.erro + erro);
            if (de_novo) {
                de_novo = false;
                sincroniza(depois);
            } else if (depois) {
                depois();
            }
        });
    }

    // A picked pose file put into the storage, then the page opened again with it as
    // ?poses: the program starts afresh with its sets (keys 1-9, PgUp, PgDn), and P
    // saves into it.
    function abre_arquivo(arquivo) {
        var leitor = new FileReader();
        leitor.onload = function() {
            var nome = arquivo.name.replace(/[\/\0]/g, '_') || 'poses.txt';
            try {
                Module.FS.mkdirTree(ABERTOS);
                Module.FS.writeFile(ABERTOS + '/' + nome, new Uint8Array(leitor.result));
            } catch (e) {
                diz(T.erro + e);
                return;
            }
            sincroniza(function() {
                var q = new URLSearchParams(location.search);
                q.set('poses', nome);
                location.search = q.toString();
            });
        };
        leitor.readAsArrayBuffer(arquivo);
    }

    window.Module = {
        arguments: argumentos,
        canvas: null,
        print: function(t) {
            quat.saida.push(t);
            console.log(t);
        },
        // The program's own lines on standard error ("quat: ...") shown under the canvas,
        // the usage after a bad option left to the console.
        printErr: function(t) {
            quat.erros.push(t);
            console.warn(t);
            if (/^quat: /.test(t)) {
                ultimo_erro = t;
                diz(t);
            }
        },
        preRun: [function() {
            var FS = Module.FS;
            // The program's $HOME and its languages as the desktop's environment gives them.
            var l = linguas_do_navegador();
            Module.ENV.HOME = CASA;
            Module.ENV.LANG = (l[0] || 'C') + '.UTF-8';
            Module.ENV.LANGUAGE = l.join(':');
            FS.mkdirTree(GUARDADOS);
            FS.mount(Module.IDBFS, {}, GUARDADOS);
            Module.addRunDependency('armazenamento');
            FS.syncfs(true, function(erro) {
                if (erro)
                    diz(T.erro + erro);
                Module.removeRunDependency('armazenamento');
            });
            // A save is a write aside and a rename over the file: after each rename into
            // the storage, the storage is written back, so that the set survives a reload.
            var renomeia = FS.rename;
            FS.rename = function(de, para) {
                var r = renomeia.apply(this, arguments);
                if (String(para).indexOf(GUARDADOS + '/') === 0)
                    sincroniza(function() { diz(T.gravado); });
                return r;
            };
        }],
        quadroMostrado: function() {
            quat.quadros++;
            quat.pronto = true;
        },
        ofereceArquivo: function(caminho) {
            quat.oferecidos.push(caminho);
            if (existe(caminho))
                baixa(caminho);
        },
        onExit: function(status) {
            quat.terminou = status;
            solta_todas();
            diz(status !== 0 && ultimo_erro ? ultimo_erro + ' — ' + T.fim : T.fim);
        },
        onAbort: function(o_que) {
            quat.terminou = -1;
            diz(T.erro + o_que);
        },
    };

    // The end of the program reaches the page as an exception, ExitStatus, thrown out
    // of its last call: expected, and not an error of the page.
    window.addEventListener('error', function(e) {
        if (e.error && e.error.name === 'ExitStatus')
            e.preventDefault();
    });

    document.addEventListener('DOMContentLoaded', function() {
        tela = document.getElementById('tela');
        estado = document.getElementById('estado');
        Module.canvas = tela;
        document.getElementById('linha').textContent = T.linha;
        document.getElementById('baixa').textContent = T.baixa;
        document.getElementById('abre-texto').textContent = T.abre;
        if (recusadas.length)
            diz(T.opcao + recusadas.join(', '));
        faz_toque();
        if ('ontouchstart' in window || navigator.maxTouchPoints > 0)
            mostra_toque();
        window.addEventListener('touchstart', mostra_toque, {once: true, passive: true});
        escala();
        window.addEventListener('resize', escala);

        document.addEventListener('keydown', function(e) { tecla(e, true); });
        document.addEventListener('keyup', function(e) { tecla(e, false); });
        window.addEventListener('blur', solta_todas);
        tela.addEventListener('mousedown', function() { tela.focus(); });
        tela.focus();

        document.getElementById('baixa').addEventListener('click', function() {
            var caminho = arquivo_de_poses();
            if (Module.FS && existe(caminho))
                baixa(caminho);
            else
                diz(T.nada_gravado);
            tela.focus();
        });
        document.getElementById('abre').addEventListener('change', function(e) {
            if (e.target.files && e.target.files[0])
                abre_arquivo(e.target.files[0]);
            tela.focus();
        });
    });
})();
