#pragma once
// What the windows of the two kinds of agent share (customers' agents in
// `agenti`, suppliers' agents in `agentif`): the texts, the boxes of an
// agent declared once as rows of the window's field table, their layout,
// and the management and insertion windows built on the table pattern.

#include "core/gestione.h"

#include <QLineEdit>
#include <QPlainTextEdit>

class QGridLayout;
class QPushButton;

namespace vesk::suppliers {

inline const QString MancaAgente = QStringLiteral("ATTENZIONE ! ! ! .Il campo Utente deve essere inserito !!!");
inline const QString DomandaAgente =
    QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Agente...");
inline const QString AgenteNonScelto = QStringLiteral("ATTENZIONE !!!. Prima selezionare un Agente");
inline const QString AgenteAggiornato = QStringLiteral("Aggiornamento dati Utente eseguita con successo...");
// The commission table of an agent, a window of its own that may not be
// there yet: its button stays disabled until it is registered.
inline const QString FinestraProvvigioni = QStringLiteral("Ute03");
// What an empty e-mail box shows, and stores as nothing.
inline const QString InizioEmail = QStringLiteral("@");

DefinizioneTabella definizioneAgenti();
DefinizioneTabella definizioneAgentif();

// The management window's texts; `inserimento` names its insertion window.
TestiGestione testiGestioneAgenti(const QString &inserimento);
// The insertion window's texts; `gestione` names its management window.
TestiInserimento testiInserimentoAgente(const QString &gestione);

struct CaselleAgente {
    QLineEdit *codfiw = nullptr;
    QLineEdit *pivaw = nullptr;
    QLineEdit *indirw = nullptr;
    QLineEdit *capw = nullptr;
    QLineEdit *cittaw = nullptr;
    QLineEdit *provw = nullptr;
    QPlainTextEdit *notew = nullptr;
    QLineEdit *bancaw = nullptr;
    QLineEdit *abiw = nullptr;
    QLineEdit *cabw = nullptr;
    QLineEdit *ccw = nullptr;
    QLineEdit *cinw = nullptr;
    QLineEdit *tel1w = nullptr;
    QLineEdit *tel2w = nullptr;
    QLineEdit *faxw = nullptr;
    QLineEdit *emailw = nullptr;

    // The rows of the agent's boxes for the field table of `Finestra`, the
    // window class that holds these members, in tab order.
    template <class Finestra>
    static QList<Campo> campiAgente();

    // Lays the boxes out in `griglia`, below its rows, from the field
    // table: two a line, then the frames "Banca:" and "Telefoni:".
    void disponiAgente(QGridLayout *griglia, const Campi &campi) const;
    // Every box of `campi` empty, the e-mail box showing "@".
    void azzeraAgente(const Campi &campi) const;
    // A stored agent into the boxes.
    void mostraAgente(const Campi &campi, const data::Row &riga) const;
    // The columns read from the boxes, besides the name: an e-mail box
    // holding only "@" stores nothing.
    RecordTabella recordAgente(const data::Values &letti) const;
};

template <class Finestra>
QList<Campo> CaselleAgente::campiAgente()
{
    // A member of this struct as a member of the window, so that the field
    // table stores the box in the window it makes it for.
    using Casella = QLineEdit *Finestra::*;
    using Note = QPlainTextEdit *Finestra::*;
    const auto campo = [](Casella membro, QStringView nome, QStringView colonna, QStringView etichetta) {
        return Campo{membro, nome, colonna, etichetta};
    };
    const auto banca = [&campo](Casella membro, QStringView nome, QStringView colonna, QStringView etichetta) {
        return campo(membro, nome, colonna, etichetta).inCornice(u"frameBanca", u"Banca:");
    };
    const auto telefono = [&campo](Casella membro, QStringView nome, QStringView colonna, QStringView etichetta) {
        return campo(membro, nome, colonna, etichetta).inCornice(u"frameTelefoni", u"Telefoni:");
    };
    // Two boxes a line, the second beside the first with its own label;
    // the bank and the telephones in their frames.
    return {
        campo(VESK_CASELLA(codfiw), u"codfis", u"Codice F."),
        campo(VESK_CASELLA(pivaw), u"piva", u"Partita IVA").affiancatoAlPrecedente(),
        campo(VESK_CASELLA(indirw), u"indirizzo", u"Indirizzo"),
        campo(VESK_CASELLA(capw), u"cap", u"C.A.P.").affiancatoAlPrecedente(),
        campo(VESK_CASELLA(cittaw), u"citta", u"Città"),
        campo(VESK_CASELLA(provw), u"provincia", u"Prov.").affiancatoAlPrecedente(),
        Campo{Note(&Finestra::notew), u"notew", u"note", u"Note :", Formato::Note},
        banca(VESK_CASELLA(bancaw), u"banca", u"Nome"),
        banca(VESK_CASELLA(abiw), u"abi", u"ABI:").affiancatoAlPrecedente(),
        banca(VESK_CASELLA(cabw), u"cab", u"CAB:"),
        banca(VESK_CASELLA(ccw), u"cc", u"C/C:").affiancatoAlPrecedente(),
        banca(VESK_CASELLA(cinw), u"cin", u"CIN:"),
        telefono(VESK_CASELLA(tel1w), u"telefono1", u"1° Numero"),
        telefono(VESK_CASELLA(tel2w), u"telefono2", u"2° Numero").affiancatoAlPrecedente(),
        telefono(VESK_CASELLA(faxw), u"fax", u"TeleFax"),
        telefono(VESK_CASELLA(emailw), u"email", u"E-mail").affiancatoAlPrecedente(),
    };
}

// A box showing a code: locked, centred, five characters.
void preparaCodice(QLineEdit *casella);
// Puts `pulsante` first in the row of buttons at the foot of `finestra`.
void aggiungiPulsante(QWidget *finestra, QPushButton *pulsante);

// The management window of agents: the pattern's window, whose confirm
// and exit go back to the reloaded main window.  Choosing an agent makes
// it the window's own current agent and hands its code and name to the
// working context for the windows opened next.
class GestioneAgente : public GestioneTabella, public CaselleAgente {
    Q_OBJECT
public:
    ~GestioneAgente() override;

    bool carica() override;
    // Command4: stores the chosen agent, then closes back to the main
    // window.  Command6: closes back to the main window.
    void confermaAgente();
    void esci();

protected:
    // `avvisoConferma`: the message shown after a confirm, none when empty.
    GestioneAgente(DefinizioneTabella definizione, TestiGestione testi, QString avvisoConferma, QWidget *parent);

    void azzera() override { azzeraAgente(campi()); }
    void mostraRiga(const data::Row &riga) override;
    std::optional<RecordTabella> leggiCaselle() override;

private:
    QString avvisoConferma_;
};

// The insertion window of agents: the name and the agent's boxes; its
// notes, telephones and e-mail are stored with the rest.
class InserimentoAgente : public InserimentoTabella, public CaselleAgente {
    Q_OBJECT
public:
    ~InserimentoAgente() override;

    QLineEdit *desutw = nullptr;

protected:
    InserimentoAgente(DefinizioneTabella definizione, TestiInserimento testi, QWidget *parent);

    void predefiniti() override { azzeraAgente(campi()); }
    std::optional<RecordTabella> leggiCaselle() override;
    // The new agent's code is the hand-off to the windows opened next.
    void aggiunto(qint64 codice) override;
};

} // namespace vesk::suppliers
