#pragma once
// The data folder made ready at program start: database faults are logged
// in it from now on, and a folder whose files cannot be written is
// reported once, since the program could not work there (a login already
// writes rows).

namespace vesk {

// True when the program can go on; false after one error box naming the
// folder, when the program must end.
bool preparaCartellaDati();

// Qt's own widgets write dates the Italian way (the file dialogs' dates
// with their month names), whatever the machine's locale.  Called before
// the application object is made: the file dialog reads the dates' form
// from the environment's time category, the one category set here.  The
// program's own numbers and dates go through its formatting helper and do
// not depend on it.
void impostaLocaleQt();

// Qt's own texts (the file dialogs' "Cerca in", "Salva", "Annulla", the
// standard buttons) in Italian, from Qt's translations folder; false when
// the translation is not installed (the texts stay Qt's English ones).
bool caricaTraduzioniQt();

// The windows' typeface: "DejaVu Sans" where the system has it, else the
// framework's own choice, in the size the framework gives, unhinted.
void impostaCarattereFinestre();

} // namespace vesk
