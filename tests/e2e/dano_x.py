"""What reaches the screen, counted by the X server: the DAMAGE extension (libXdamage,
which the display's tools bring) reports every drawing into a window, and one report
on the root window stands for each copy the program sends, whatever its size."""

import ctypes
import time

_x11 = ctypes.CDLL("libX11.so.6")
_xd = ctypes.CDLL("libXdamage.so.1")
_p = ctypes.c_void_p
_int_p = ctypes.POINTER(ctypes.c_int)

for _lib, _nome, _res, _args in [
        (_x11, "XOpenDisplay", _p, [ctypes.c_char_p]),
        (_x11, "XCloseDisplay", ctypes.c_int, [_p]),
        (_x11, "XDefaultRootWindow", ctypes.c_ulong, [_p]),
        (_x11, "XPending", ctypes.c_int, [_p]),
        (_x11, "XNextEvent", ctypes.c_int, [_p, _p]),
        (_x11, "XSync", ctypes.c_int, [_p, ctypes.c_int]),
        (_xd, "XDamageQueryExtension", ctypes.c_int, [_p, _int_p, _int_p]),
        (_xd, "XDamageCreate", ctypes.c_ulong, [_p, ctypes.c_ulong, ctypes.c_int]),
        (_xd, "XDamageDestroy", None, [_p, ctypes.c_ulong])]:
    _f = getattr(_lib, _nome)
    _f.restype, _f.argtypes = _res, _args

# XDamageReportRawRectangles: a report for every drawing, none merged.
_CADA_DESENHO = 0


class Danos:
    """The reports of drawing anywhere on one display, from the moment it is made."""

    def __init__(self, display):
        self.d = _x11.XOpenDisplay(display.encode())
        if not self.d:
            raise RuntimeError("cannot open display %s" % display)
        base, erro = ctypes.c_int(), ctypes.c_int()
        if not _xd.XDamageQueryExtension(self.d, ctypes.byref(base), ctypes.byref(erro)):
            _x11.XCloseDisplay(self.d)
            raise RuntimeError("the display %s has no DAMAGE extension" % display)
        # XDamageNotify is the extension's first event.
        self.tipo = base.value
        self.dano = _xd.XDamageCreate(self.d, _x11.XDefaultRootWindow(self.d), _CADA_DESENHO)
        _x11.XSync(self.d, 0)
        self._evento = (ctypes.c_long * 24)()

    def fecha(self):
        if self.d:
            _xd.XDamageDestroy(self.d, self.dano)
            _x11.XCloseDisplay(self.d)
            self.d = None

    def novos(self):
        """Reports since the last call."""
        _x11.XSync(self.d, 0)
        n = 0
        while _x11.XPending(self.d):
            _x11.XNextEvent(self.d, self._evento)
            if ctypes.cast(self._evento, _int_p)[0] == self.tipo:
                n += 1
        return n

    def durante(self, segundos):
        """Reports over the next `segundos` seconds, those before them dropped."""
        self.novos()
        fim = time.monotonic() + segundos
        n = 0
        while time.monotonic() < fim:
            time.sleep(0.05)
            n += self.novos()
        return n
