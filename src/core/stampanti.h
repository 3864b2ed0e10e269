#pragma once
// The installed printers, behind one process-wide service that tests
// replace with printers of their own, and the start of a print job on one
// of them.  The master table `stampanti` is rebuilt from `nomi()`; the
// prints keep indexes into that table and resolve them to a name when they
// start.

#include "core/stampa.h"

#include <QStringList>

namespace vesk {

// Shown, through a message box, when a print finds no printer.
inline const QString MessaggioNessunaStampante = QStringLiteral("ATTENZIONE !!! Nessuna stampante installata");
// Asked instead, so that a print can still be looked at or kept.
inline const QString DomandaStampaInPdf =
    QStringLiteral("ATTENZIONE !!! Nessuna stampante installata.\nSalvare la stampa in un file PDF ?");
inline const QString TitoloSalvaPdf = QStringLiteral("Salva la stampa in un file PDF");

class Stampanti {
public:
    virtual ~Stampanti();
    // The installed printers, in the system's order.
    virtual QStringList nomi() const = 0;
    // The default printer; empty when there is none.
    virtual QString predefinita() const = 0;
    // A job on printer `nome`, one of `nomi()`.
    virtual Result<std::unique_ptr<Stampa>> apri(const QString &nome, const LavoroStampa &lavoro) = 0;
};

// The printers of the system's print service.
class StampantiDiSistema final : public Stampanti {
public:
    QStringList nomi() const override;
    QString predefinita() const override;
    Result<std::unique_ptr<Stampa>> apri(const QString &nome, const LavoroStampa &lavoro) override;
};

// Printers that exist only by name: every job is a recording, kept here
// after the print has ended, in the order the jobs were opened.
class StampantiRegistrate final : public Stampanti {
public:
    explicit StampantiRegistrate(QStringList nomi = QStringList(), QString predefinita = QString());

    QStringList nomi() const override { return nomi_; }
    QString predefinita() const override { return predefinita_; }
    Result<std::unique_ptr<Stampa>> apri(const QString &nome, const LavoroStampa &lavoro) override;

    const QList<std::shared_ptr<Registrazione>> &lavori() const { return lavori_; }

private:
    QStringList nomi_;
    QString predefinita_;
    QList<std::shared_ptr<Registrazione>> lavori_;
};

// The printer service in use: the system's unless replaced.
Stampanti &stampanti();
// Replaces the service; nullptr puts the system's back.
void sostituisciStampanti(std::unique_ptr<Stampanti> nuove);

// Starts a job on printer `nome`, or on the default printer when `nome` is
// empty (the first installed one when none is the default).  With no
// printer installed the user is asked whether to save the print as a PDF
// file (chosen in a save dialog rooted in the data folder): the job is then
// that file, drawn by the same code.  Declined, the answer is
// MessaggioNessunaStampante and nothing is written: a print never turns
// into a file unasked.
Result<std::unique_ptr<Stampa>> apriStampante(const QString &nome = QString(),
                                              const LavoroStampa &lavoro = LavoroStampa());

} // namespace vesk
