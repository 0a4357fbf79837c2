// The texts in the language chosen at start-up. The program's texts are written in
// Portuguese and are the message ids of its catalogues (po/*.po, built into
// LINGUA/LC_MESSAGES/quat.mo): Portuguese needs no catalogue, and any other language
// is one checked catalogue, through the C library's gettext.
#ifndef LINGUA_TRADUCAO_H
#define LINGUA_TRADUCAO_H

#include <string>

// Marks a text for the catalogues where it is not translated on the spot (a table of
// texts translated where they are drawn); the text itself. Such a text is taken to be
// drawn on one line, like a text of tr.
#define N_(s) s

// Marks a message for the catalogues where it is not translated on the spot (a table
// of messages translated where they are written); the text itself. Such a text is a
// message, as one of tr_mensagem below: it has no width to keep.
#define N_MENSAGEM(s) s

// The catalogues' domain: the name of their files, quat.mo.
constexpr char DOMINIO_CATALOGO[] = "quat";

// The catalogue of language `lingua` in a folder of catalogues: LINGUA/LC_MESSAGES/quat.mo.
std::string caminho_do_catalogo(const std::string& lingua);

// The language of the texts: "pt" until a catalogue is activated.
const std::string& lingua_ativa();

// pt in the active language: the catalogue's text for it, or pt itself where the
// catalogue has none, or an empty one (never an empty text for a text that is not).
const char* tr(const char* pt) __attribute__((format_arg(1)));

// tr for a text laid out in lines at its spaces, a paragraph or a key's description
// on a page: such a text may run longer in another language than in Portuguese, as
// long as its page still holds it (render/pagina_texto.h), where a text drawn on one
// line must be no wider than the Portuguese (the catalogues mark it "texto corrido"
// for the check that tells them apart).
__attribute__((format_arg(1))) inline const char* tr_corrido(const char* pt)
{
    return tr(pt);
}

// tr for a message written to standard output or error, the usage among them: it has
// no place on the screen, and so no width to keep (the catalogues mark it "mensagem").
__attribute__((format_arg(1))) inline const char* tr_mensagem(const char* pt)
{
    return tr(pt);
}

// Activates the catalogue of language `lingua` in the folder open on `pasta` (a
// descriptor, O_PATH is enough), lingua/LC_MESSAGES/quat.mo, once it has been checked
// whole (lingua/catalogo.h). False, with the reason in *motivo and the texts left in
// Portuguese, when it is missing, damaged, or the C library does not take it. The
// folder is reached through its descriptor, kept open for the rest of the run, so
// that its path may be of any length.
bool ativa_lingua(int pasta, const std::string& lingua, std::string* motivo);

// ativa_lingua for the build's own tools, which name the folder of the catalogues by
// its path: "the catalogue of LINGUA in PASTA: why" in *erro when it fails.
bool ativa_lingua_da_pasta(const std::string& pasta, const std::string& lingua, std::string* erro);

#endif
