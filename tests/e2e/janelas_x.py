"""The program's windows as the X server holds them, read and sent to through Xlib
(libX11, which the display's own tools bring) from the test process: the top-level
windows, their text properties with the type they were stored in, where a window lies
on the screen, and the close message a window manager sends.
"""

import ctypes

_x11 = ctypes.CDLL("libX11.so.6")

Window = ctypes.c_ulong
Atom = ctypes.c_ulong


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", Window), ("message_type", Atom), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    # Xlib's XEvent is a union padded to 24 longs.
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


class _Atributos(ctypes.Structure):
    """XWindowAttributes."""
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", Window), ("class_", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


_CLIENT_MESSAGE = 33
_IS_VIEWABLE = 2
_P = ctypes.POINTER

for _nome, _res, _args in [
        ("XOpenDisplay", ctypes.c_void_p, [ctypes.c_char_p]),
        ("XCloseDisplay", ctypes.c_int, [ctypes.c_void_p]),
        ("XDefaultRootWindow", Window, [ctypes.c_void_p]),
        ("XInternAtom", Atom, [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]),
        ("XGetAtomName", ctypes.c_void_p, [ctypes.c_void_p, Atom]),
        ("XFree", ctypes.c_int, [ctypes.c_void_p]),
        ("XSync", ctypes.c_int, [ctypes.c_void_p, ctypes.c_int]),
        ("XQueryTree", ctypes.c_int, [ctypes.c_void_p, Window, _P(Window), _P(Window),
                                      _P(_P(Window)), _P(ctypes.c_uint)]),
        ("XGetWindowAttributes", ctypes.c_int, [ctypes.c_void_p, Window, _P(_Atributos)]),
        ("XTranslateCoordinates", ctypes.c_int, [ctypes.c_void_p, Window, Window, ctypes.c_int,
                                                 ctypes.c_int, _P(ctypes.c_int), _P(ctypes.c_int),
                                                 _P(Window)]),
        ("XGetWindowProperty", ctypes.c_int,
         [ctypes.c_void_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, Atom,
          _P(Atom), _P(ctypes.c_int), _P(ctypes.c_ulong), _P(ctypes.c_ulong),
          _P(ctypes.c_void_p)]),
        ("XSendEvent", ctypes.c_int, [ctypes.c_void_p, Window, ctypes.c_int, ctypes.c_long,
                                      _P(_XEvent)]),
        ("XSetErrorHandler", ctypes.c_void_p, [ctypes.c_void_p])]:
    _f = getattr(_x11, _nome)
    _f.restype, _f.argtypes = _res, _args

# A window may go between listing it and reading it, when the program ends or changes
# mode: Xlib's own handler would end this process on that error, this one ignores it
# (the call then reports nothing found).
_IGNORA_ERROS = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
_x11.XSetErrorHandler(ctypes.cast(_IGNORA_ERROS, ctypes.c_void_p))


class Tela:
    """A connection to one display."""

    def __init__(self, display):
        self.d = _x11.XOpenDisplay(display.encode())
        if not self.d:
            raise RuntimeError("cannot open display %s" % display)
        self.raiz = _x11.XDefaultRootWindow(self.d)

    def fecha(self):
        if self.d:
            _x11.XCloseDisplay(self.d)
            self.d = None

    def atomo(self, nome):
        return _x11.XInternAtom(self.d, nome.encode(), 0)

    def nome_do_atomo(self, atomo):
        p = _x11.XGetAtomName(self.d, atomo)
        if not p:
            return None
        nome = ctypes.string_at(p).decode()
        _x11.XFree(p)
        return nome

    def filhas(self, janela):
        raiz, pai = Window(), Window()
        lista, n = _P(Window)(), ctypes.c_uint()
        if not _x11.XQueryTree(self.d, janela, ctypes.byref(raiz), ctypes.byref(pai),
                               ctypes.byref(lista), ctypes.byref(n)):
            return []
        filhas = [lista[i] for i in range(n.value)]
        if lista:
            _x11.XFree(lista)
        return filhas

    def de_topo(self):
        """The root's children: every top-level window, mapped or not."""
        _x11.XSync(self.d, 0)
        return self.filhas(self.raiz)

    def mapeada(self, janela):
        a = _Atributos()
        return bool(_x11.XGetWindowAttributes(self.d, janela, ctypes.byref(a))) \
            and a.map_state == _IS_VIEWABLE

    def retangulo(self, janela):
        """(x, y, w, h) on the screen, or None when the window is gone."""
        a = _Atributos()
        if not _x11.XGetWindowAttributes(self.d, janela, ctypes.byref(a)):
            return None
        x, y, filha = ctypes.c_int(), ctypes.c_int(), Window()
        _x11.XTranslateCoordinates(self.d, janela, self.raiz, 0, 0, ctypes.byref(x),
                                   ctypes.byref(y), ctypes.byref(filha))
        return x.value, y.value, a.width, a.height

    def todas(self, janela=None):
        """The window and all its descendants."""
        janela = self.raiz if janela is None else janela
        lista = [janela]
        for f in self.filhas(janela):
            lista += self.todas(f)
        return lista

    def propriedade(self, janela, nome):
        """(the name of its type, its bytes) for a property of 8-bit items, (type, list
        of numbers) for 32-bit ones; None when the window has no such property."""
        tipo, formato = Atom(), ctypes.c_int()
        n, resto, dados = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        if _x11.XGetWindowProperty(self.d, janela, self.atomo(nome), 0, 1 << 16, 0, 0,
                                   ctypes.byref(tipo), ctypes.byref(formato), ctypes.byref(n),
                                   ctypes.byref(resto), ctypes.byref(dados)) != 0:
            return None
        try:
            if tipo.value == 0:
                return None
            if formato.value == 8:
                valor = ctypes.string_at(dados, n.value)
            elif formato.value == 32:
                valor = list(ctypes.cast(dados, _P(ctypes.c_ulong))[:n.value])
            else:
                valor = list(ctypes.cast(dados, _P(ctypes.c_ushort))[:n.value])
            return self.nome_do_atomo(tipo.value), valor
        finally:
            if dados:
                _x11.XFree(dados)

    def envia_fechar(self, janela):
        """The window manager's close button: a ClientMessage of type WM_PROTOCOLS with
        WM_DELETE_WINDOW, sent with an empty event mask, which the X server delivers to
        the client that made the window."""
        ev = _XEvent()
        ev.xclient.type = _CLIENT_MESSAGE
        ev.xclient.window = janela
        ev.xclient.message_type = self.atomo("WM_PROTOCOLS")
        ev.xclient.format = 32
        ev.xclient.l[0] = self.atomo("WM_DELETE_WINDOW")
        ev.xclient.l[1] = 0   # CurrentTime
        if not _x11.XSendEvent(self.d, janela, 0, 0, ctypes.byref(ev)):
            raise RuntimeError("XSendEvent failed")
        _x11.XSync(self.d, 0)
