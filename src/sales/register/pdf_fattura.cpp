#include "sales/register/pdf_fattura.h"

#include "core/stampa.h"
#include "sales/register/fattura_a4.h"
#include "sales/register/nome_pdf.h"

#include <QDir>
#include <QFile>

namespace vesk::sales::emesse {

Result<PdfFattura> preparaPdfFattura(const data::Database &db, int societa, int anno, qint64 numero,
                                     const QString &percorsofatture)
{
    auto fattura = leggiFatturaStampa(db, societa, anno, int(numero));
    if (!fattura)
        return fattura.failure();
    if (!fattura->has_value())
        return fail(QStringLiteral("ATTENZIONE !!!! Documento %1/%2 non presente in archivio ...").arg(numero).arg(anno));
    auto ditta = leggiDittaStampa(db, societa);
    if (!ditta)
        return ditta.failure();
    if (!ditta->has_value())
        return fail(MsgDittaMancante);
    auto cartella = cartellaFatture(percorsofatture);
    if (!cartella)
        return cartella.failure();
    const FatturaStampa &f = **fattura;
    // The file takes the name of the document's own party.
    auto percorso = percorsoPdf(*cartella, nomeFilePdf(f.cliente, f.parte.nome, f.numero, f.data));
    if (!percorso)
        return percorso.failure();
    return PdfFattura{std::move(**fattura), std::move(**ditta), *cartella, *percorso};
}

Status scriviPdfFattura(const PdfFattura &pdf, bool cortesia)
{
    if (!QDir().mkpath(pdf.cartella))
        return fail(QStringLiteral("ATTENZIONE !!!! Impossibile creare la cartella ") +
                    QDir::toNativeSeparators(pdf.cartella));
    auto lavoro = apriPdf(pdf.percorso, QStringLiteral("Fattura %1/%2").arg(pdf.fattura.numero).arg(pdf.fattura.anno));
    if (!lavoro)
        return lavoro.failure();
    stampa2(**lavoro, pdf.fattura, pdf.ditta, OpzioniA4{true, cortesia});
    if (auto fine = (*lavoro)->fine(); !fine)
        return fine;
    // Made only once the file is there and is a PDF.
    QFile file(pdf.percorso);
    if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("%PDF-"))
        return fail(QStringLiteral("ATTENZIONE !!!! Il file PDF non è stato creato: ") +
                    QDir::toNativeSeparators(pdf.percorso));
    return {};
}

} // namespace vesk::sales::emesse
