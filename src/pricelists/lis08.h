#pragma once
// lis08 / ORD08 - "Gestione Listini": the pickers of a price list.  lis08
// lists the sales lists (`listini`) and opens the chosen one's contents
// (art12) or print (prt12) with the validity date typed in "Valido dal";
// ORD08 (in ORD08.h) lists the supplier lists (`fistini`) and opens their
// contents (ord12) with the list's own validity date.  A click or Enter on
// a row chooses the list; Enter also opens the contents and the picker
// stays open.  The choice is the window's own: it is handed to the window
// opened, and no working-context value changes.

#include "core/elenco.h"

#include <QDate>

class QLineEdit;
class QPushButton;
class QTableView;

namespace vesk {

inline const QString SelezionarePrimaListino = QStringLiteral("ATTENZIONE ! ! ! . Selezionare prima un Listino !!!");
inline const QString DataListinoErrata = QStringLiteral("La data inserita non è corretta !!!");

// What the two pickers share: the chosen list, the row events and the
// hand-off to the window opened.
class SceltaListino : public FinestraElenco {
    Q_OBJECT
public:
    bool carica() override;

    QTableView *flex1 = nullptr;
    QLineEdit *ricw = nullptr;          // "Ricerca"
    QPushButton *Command1 = nullptr;    // the contents
    QPushButton *Command2 = nullptr;    // "Uscita programma"

    // The list chosen (empty before a choice), its description and the
    // validity date handed on.
    const QString &scelto() const { return scelto_; }
    const QString &descrizione() const { return descrizione_; }
    const QDate &validita() const { return validita_; }

    // Command1: the contents of the chosen list; the picker closes.
    void contenuto();

protected:
    SceltaListino(DefinizioneElenco definizione, QString contenuto, QWidget *parent);

    void rigaCliccata(const data::Row &riga) override;
    void rigaConfermata(const data::Row &riga) override;
    // The validity date the row `riga` hands on; none (after the message)
    // when it cannot be read.
    virtual std::optional<QDate> validitaDa(const data::Row &riga) const = 0;
    // The date Command1 hands on: the one of the last choice unless the
    // window reads it anew.
    virtual std::optional<QDate> validitaContenuto() const { return validita_; }
    // Shows `nome` for the chosen list; false when it cannot be shown.
    bool mostra(const QString &nome);
    void scegli(const data::Row &riga);

    QString scelto_;
    QString descrizione_;
    QDate validita_;

private:
    QString contenuto_;
};

class lis08 : public SceltaListino {
    Q_OBJECT
    VESK_FINESTRA(lis08)
public:
    explicit lis08(QWidget *parent = nullptr);

    bool carica() override;

    QLineEdit *data1w = nullptr;        // "Valido dal"
    QLineEdit *data2w = nullptr;        // " Al" (nothing reads it)
    QPushButton *Command3 = nullptr;    // the print

    // Command3: the print of the chosen list; the picker closes.
    void stampa();

protected:
    std::optional<QDate> validitaDa(const data::Row &riga) const override;
    std::optional<QDate> validitaContenuto() const override;

private:
    std::optional<QDate> dataValida() const;
};

} // namespace vesk
