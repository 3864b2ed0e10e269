#pragma once
// Every message box and file dialog of the program goes through here, so
// tests can answer them from a script.  A box given no title shows the
// program's title.

#include <QString>

namespace vesk::data {
class Database;
}
#include <functional>
#include <optional>

class QWidget;

namespace vesk {

inline const QString TitoloProgramma = QStringLiteral("VESK - Gestionale");

enum class Icona { Nessuna, Informazione, Avviso, Errore, Domanda };
enum class Pulsanti { Ok, SiNo, OkAnnulla, SiNoAnnulla };
enum class Risposta { Ok, Si, No, Annulla };

struct Messaggio {
    QString testo;
    Icona icona = Icona::Informazione;
    Pulsanti pulsanti = Pulsanti::Ok;
    QString titolo;
    // The button Enter presses: the first one unless this names another.
    std::optional<Risposta> predefinita;
};

enum class TipoDialogo { Apri, Salva, Cartella };

struct DialogoFile {
    TipoDialogo tipo = TipoDialogo::Apri;
    QString titolo;
    QString cartella;
    QString filtro;
};

// Shows a modal box and returns the button pressed.
Risposta messaggio(const QString &testo, Icona icona = Icona::Informazione, Pulsanti pulsanti = Pulsanti::Ok,
                   const QString &titolo = {}, QWidget *genitore = nullptr);
// A Yes/No question whose default button is No: Enter alone never says
// Yes.  True only for Yes.
bool domandaNo(const QString &testo, const QString &titolo = {}, Icona icona = Icona::Errore, QWidget *genitore = nullptr);
// Shorthands for the common boxes.
inline void avviso(const QString &testo, const QString &titolo = {})
{
    messaggio(testo, Icona::Avviso, Pulsanti::Ok, titolo);
}
inline void errore(const QString &testo, const QString &titolo = {})
{
    messaggio(testo, Icona::Errore, Pulsanti::Ok, titolo);
}
inline bool conferma(const QString &testo, const QString &titolo = {})
{
    return messaggio(testo, Icona::Domanda, Pulsanti::SiNo, titolo) == Risposta::Si;
}

// A file or folder chosen by the user; empty when cancelled.
QString scegliFile(const DialogoFile &dialogo, QWidget *genitore = nullptr);

// What answers instead of the real dialogs (tests).
struct Risponditore {
    std::function<Risposta(const Messaggio &)> messaggio;
    std::function<QString(const DialogoFile &)> file;
};
void impostaRisponditore(Risponditore r);
void togliRisponditore();

// Opens the company database into `db`; false once the failure was shown.
bool apriArchivioSocieta(data::Database &db);

} // namespace vesk
