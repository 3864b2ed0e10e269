#pragma once
// The party boxes of a document editor, for either side: the party's code
// and name, the customer's site with its address, town and telephone, and
// the price list with its description.  The card gives them as rows of the
// editor's field table (placed and worded by the editor), opens the side's
// pickers from them (F3: `cli04` from the code or the name and `sed03`
// from the site for a customer, `for04` for a supplier), opens the party's
// card (F4) and fills the boxes from the party's card, its site and its
// list.  What Enter does in them, and when the header is saved, stays the
// editor's.

#include "core/campi.h"
#include "data/database.h"
#include "documents/parte.h"

#include <functional>
#include <initializer_list>
#include <optional>

class QLineEdit;
class QWidget;

namespace vesk::documents {

class CartaParte {
public:
    enum Casella { Codice, Nome, Sede, NomeSede, Indirizzo, Citta, Telefono, Listino, NomeListino };

    // The card of the editor `editore`, reading through the editor's
    // database `db`.
    CartaParte(QWidget *editore, const data::Database &db, Lato lato = Lato::Vendita);
    CartaParte(const CartaParte &) = delete;
    CartaParte &operator=(const CartaParte &) = delete;

    // The side of the party; an editor of documents of either side sets
    // it from the document's type.
    Lato lato;
    // The pickers open only while this answers true (none: always).
    std::function<bool()> aperta;
    // Runs once a picker's choice has filled the boxes.
    std::function<void(const data::Row &scelta)> dopoScelta;

    QLineEdit *codice = nullptr;
    QLineEdit *nome = nullptr;
    QLineEdit *sede = nullptr;
    QLineEdit *nomeSede = nullptr;
    QLineEdit *indirizzo = nullptr;
    QLineEdit *citta = nullptr;
    QLineEdit *telefono = nullptr;
    QLineEdit *listino = nullptr;
    QLineEdit *nomeListino = nullptr;

    // The row of the box `quale`, with its object name (empty: the side's
    // code and name boxes, `codsedw`, `desedew`, `indsedw`, `locsedw`,
    // `telefonow`, `codlisw`, `deslisw`); the code, name and site rows
    // open their picker on F3.
    Campo riga(Casella quale, QStringView etichetta = {}, int larghezza = 0, QStringView oggetto = {});

    // F3: the party picker, started from the typed code (`daCodice`) or
    // the name (a customer chosen without a site empties the site boxes:
    // the site shown was another customer's); the site picker of the customer whose code is typed (none
    // typed: refused).  A supplier has no sites.
    void scegli(bool daCodice);
    void scegliSede();
    // F4: the card of the party whose code is typed (`daCodice`: a code
    // not on file opens a new card), or a new party's card.
    void scheda(bool daCodice);
    // Whether `box` is the code or the name box.
    bool parte(const QWidget *box) const { return box && (box == codice || box == nome); }

    // The number the code box starts with (0: none).
    qint64 codiceScritto() const;

    // The party `numero` as a document of company `societa` takes it;
    // none after a failure (shown).
    std::optional<std::optional<DatiParte>> leggi(int societa, qint64 numero) const;
    // The party's code and name into their boxes.
    void mostra(const DatiParte &p);
    // The site `numero` of the customer `cliente` into the site boxes the
    // editor has: true when the customer has it, false (boxes untouched)
    // when not; none after a failure (shown).
    std::optional<bool> mostraSede(qint64 cliente, int numero);
    // Whether the customer `cliente` has the site `numero` (0, no site:
    // always); the refusal is shown on the site box.
    bool sedeAmmessa(qint64 cliente, int numero);
    // The list `codice` and its description (empty when not on file).
    void mostraListino(const QString &codice);
    void svuota(std::initializer_list<Casella> caselle);

private:
    QLineEdit **casella(Casella quale);

    QWidget *editore_;
    const data::Database &db_;
};

} // namespace vesk::documents
