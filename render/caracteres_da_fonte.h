// Which characters the library's 8x8 font draws: the texts a person types into study
// mode (a set's name, a pose) hold only those, so that what is typed is what is shown.
#ifndef RENDER_CARACTERES_DA_FONTE_H
#define RENDER_CARACTERES_DA_FONTE_H

// Whether the font has a glyph of its own for the code point c, a printable one: not a
// control character, and not one that the font draws as its stand-in '^' for a
// character it lacks. The library's own font has ASCII, Latin-1 but its no-break space,
// Latin Extended-A and the euro sign.
bool fonte_desenha(int c);

#endif
